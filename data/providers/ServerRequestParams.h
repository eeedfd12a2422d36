#pragma once

#include <cstdint>
#include <string>

namespace Orvanta::Core::DataManager::Provider {

// How the Url of a server request is read.
enum class ServerPathType : std::uint8_t {
    // A complete address, used unchanged; the service plays no part.
    Clear = 0,
    // A path on the service's current (first) host.
    CurrentHost = 1,
    // A path tried on every host of the service in turn until one answers.
    AllHosts = 2,
};

// What a server request fetches and its time limits. Made once and passed by value; the setters chain.
class ServerRequestParams {
  public:
    // No address, type Clear, the service "Default Service".
    ServerRequestParams();
    ServerRequestParams(std::string url, ServerPathType urlType, std::string serviceId);

    const std::string& Url() const { return _url; }
    ServerPathType UrlType() const { return _urlType; }
    // Seconds the GET or POST may take; 10 unless set.
    std::int32_t Timeout() const { return _timeout; }
    // Seconds the "Last-Modified" pre-check may take; 5 unless set (below 1 the pre-check takes 3).
    std::int32_t HeadTimeout() const { return _headTimeout; }
    // Seconds to wait at most for the download to start; not above 0 (the default, -1) for no limit.
    float WaitStartDownload() const { return _waitStartDownload; }
    const std::string& ServiceId() const { return _serviceId; }

    ServerRequestParams& SetTimeout(std::int32_t timeout);
    ServerRequestParams& SetHeadTimeout(std::int32_t timeout);
    ServerRequestParams& SetWaitStartDownload(float waitStartDownload);

  private:
    std::string _url;
    ServerPathType _urlType = ServerPathType::Clear;
    std::int32_t _timeout = 10;
    std::int32_t _headTimeout = 5;
    float _waitStartDownload = -1;
    std::string _serviceId;
};

}  // namespace Orvanta::Core::DataManager::Provider
