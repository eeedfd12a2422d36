#include "data/providers/ServerRequestParams.h"

#include <utility>

#include "data/providers/ServerProvider.h"

namespace Orvanta::Core::DataManager::Provider {

ServerRequestParams::ServerRequestParams() : _serviceId(ServerProvider::DEFAULT_SERVICE_ID) {}

ServerRequestParams::ServerRequestParams(std::string url, ServerPathType urlType, std::string serviceId)
    : _url(std::move(url)), _urlType(urlType), _serviceId(std::move(serviceId)) {}

ServerRequestParams& ServerRequestParams::SetTimeout(std::int32_t timeout) {
    _timeout = timeout;
    return *this;
}

ServerRequestParams& ServerRequestParams::SetHeadTimeout(std::int32_t timeout) {
    _headTimeout = timeout;
    return *this;
}

ServerRequestParams& ServerRequestParams::SetWaitStartDownload(float waitStartDownload) {
    _waitStartDownload = waitStartDownload;
    return *this;
}

}  // namespace Orvanta::Core::DataManager::Provider
