#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "gameplay/common/CommonGameplayServices.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The user record as the board changes it: the font size the player picks and the completed-levels counter
// the onboarding reports read. The service's own counter member carries the name the gameplay asks for, so
// this small view stands between them.
class GameplayUserData final : public ::Client::GameLifecycle::Data::IGameplayUserData {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IGameplayUserData>;
    using Dependencies = std::tuple<UserDataService>;

    explicit GameplayUserData(std::shared_ptr<UserDataService> userDataService)
        : _userDataService(std::move(userDataService)) {}

    void SetFontSizeAndSave(com::orvanta::quintavo::FontSize size) override {
        _userDataService->UpdateFontSize(size);
        _userDataService->SaveUserDataWithoutWaiting();
    }
    // Every level completed in any mode ("cml").
    std::int32_t CompletedLevelsCount() const override {
        return _userDataService->CompletedLevelsCount.GetValue();
    }

  private:
    std::shared_ptr<UserDataService> _userDataService;
};

}  // namespace Client::Scripts::DataManger::Services
