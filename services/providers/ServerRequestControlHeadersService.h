#pragma once

#include <memory>
#include <tuple>

#include "data/providers/ServerRequestControl.h"
#include "services/user/UserDataService.h"

namespace Client::DataManger::AppDataProvider {

// Stamps every content request with the installation's and the session's identifiers. Holds no state: the
// values are read afresh on every call. Main thread only.
class ServerRequestControlHeadersService {
  public:
    static constexpr const char* UserIdKey = "X-Client-Id";
    static constexpr const char* SessionIdKey = "X-Session-Id";

    using Dependencies = std::tuple<Scripts::DataManger::Services::UserDataService>;

    // The user data service is kept for the root scope's wiring; the headers do not read it.
    explicit ServerRequestControlHeadersService(
        std::shared_ptr<Scripts::DataManger::Services::UserDataService> userDataService);

    // The control (a new one when none is given) with a header table (an empty one when it has none) in which
    // "X-Client-Id" is the crash reporter's default user identifier ("empty_user" until the device identifier
    // is known) and "X-Session-Id" the current session's identifier; other headers stay.
    std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> AddClientHeaders(
        std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> requestControl) const;

  private:
    std::shared_ptr<Scripts::DataManger::Services::UserDataService> _userDataService;
};

}  // namespace Client::DataManger::AppDataProvider
