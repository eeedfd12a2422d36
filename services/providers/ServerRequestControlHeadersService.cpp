/*
 * Fills a request control with the two client headers just before a request is made, creating the
 * control and its header table where they are absent.
 */
#include "services/providers/ServerRequestControlHeadersService.h"

#include "core/tools/SessionManager.h"
#include "platform/firebase/CrashlyticsManager.h"

namespace Client::DataManger::AppDataProvider {

using Orvanta::Core::DataManager::Provider::HeaderParameters;
using Orvanta::Core::DataManager::Provider::ServerRequestControl;

ServerRequestControlHeadersService::ServerRequestControlHeadersService(
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService)
    : _userDataService(std::move(userDataService)) {}

std::shared_ptr<ServerRequestControl> ServerRequestControlHeadersService::AddClientHeaders(
    std::shared_ptr<ServerRequestControl> requestControl) const {
    // A control given by the caller is changed in place and handed back, so the caller's pointer
    // sees the headers too.
    if (!requestControl)
        requestControl = std::make_shared<ServerRequestControl>();
    if (!requestControl->HeaderParams())
        requestControl->SetHeaderParams(HeaderParameters());
    // A reference, not a copy: the assignments below must land in the control's own table.
    HeaderParameters& headers = *requestControl->HeaderParams();
    // Assigning over an existing entry keeps a reused control from sending values of an earlier
    // call.
    headers.insert_or_assign(UserIdKey, Orvanta::Crashlytics::CrashlyticsManager::GetDefaultUserId());
    headers.insert_or_assign(SessionIdKey, Orvanta::Core::Tools::SessionManager::SessionID());
    return requestControl;
}

}  // namespace Client::DataManger::AppDataProvider
