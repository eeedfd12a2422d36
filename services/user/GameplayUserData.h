#pragma once

#include <cstdint>
#include <memory>
#include <tuple>

#include "gameplay/common/CommonGameplayServices.h"
#include "gameplay/modes/ModesServices.h"
#include "services/user/UserDataService.h"

namespace Client::Scripts::DataManger::Services {

// The user record as the levels change it: the font size the player picks, and the completed-levels counter
// that the onboarding reports read and the menus show. The service's own counter member carries the name the
// gameplay asks for, so this small view stands between them.
class GameplayUserData final : public ::Client::GameLifecycle::Data::IGameplayUserData,
                               public ::Client::GameLifecycle::Modes::ICompletedLevelsCounter {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IGameplayUserData,
                                  ::Client::GameLifecycle::Modes::ICompletedLevelsCounter>;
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
    // The shown count catches up with the stored one.
    void UpdateVisible() override { _userDataService->CompletedLevelsCount.UpdateVisible(); }

  private:
    std::shared_ptr<UserDataService> _userDataService;
};

}  // namespace Client::Scripts::DataManger::Services
