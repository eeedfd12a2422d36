#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>

#include "User.pb.h"
#include "gametools/WindowsAnalyticsService.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "gameplay/common/IKeyboardTypeChangeService.h"
#include "keyboard/view/KeyboardView.h"
#include "services/user/UserDataService.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Scripts::DataManger::Services {

// Lets the player pick the keyboard type of the game language in a pop-up, stores the choice per language in
// the user record, reports it to analytics and tells its subscribers. One for the whole game. Main thread
// only.
class KeyboardTypeChangeService : public ::Client::GameLifecycle::Data::IKeyboardTypeChangeService {
  public:
    using Interfaces = std::tuple<::Client::GameLifecycle::Data::IKeyboardTypeChangeService>;
    using KeyboardType = com::orvanta::quintavo::KeyboardType;
    using Dependencies =
        std::tuple<UserDataService, Orvanta::UI::WindowsManager, Client::Analytics::WindowsAnalyticsService>;

    KeyboardTypeChangeService(
        std::shared_ptr<UserDataService> userDataService,
        std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
        std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalyticsService);

    // Opens the pop-up with the game language's types, the stored one selected. The placement ("settings",
    // "game_screen", or none from the tutorial) is reported with the change. For a language with a single
    // layout nothing opens and a warning is logged.
    void OpenChangeKeyboardTypePopup(std::optional<std::string> placement) override;
    // The pop-up's choice: a type other than the stored one is stored, reported, announced, and the pop-ups
    // close.
    void CallOnChangeKeyboardTypeButtonClicked(KeyboardType keyboardType);
    void RemoveListeners() override;
    // Builds the keyboard of the game language in the type; the pop-up's choice is stored before it is
    // announced, so a handler of OnChangeKeyboardTypeButtonClicked builds the stored type.
    void InitKeyboard(ClientMigration::Scripts::UI::Elements::Keyboard::KeyboardView& keyboardView,
                      KeyboardType keyboardType) override;

    engine::Event<KeyboardType>& OnChangeKeyboardTypeButtonClicked() override {
        return _onChangeKeyboardTypeButtonClicked;
    }
    // Raised once per dismiss, after which it is emptied.
    engine::Event<>& OnCrossButtonClicked() { return _onCrossButtonClicked; }
    const std::optional<std::string>& Placement() const { return _placement; }

  private:
    void Dismiss();
    std::optional<KeyboardType> StoredType();

    std::shared_ptr<UserDataService> _userDataService;
    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> _windowsAnalyticsService;
    std::optional<std::string> _placement;
    engine::Event<KeyboardType> _onChangeKeyboardTypeButtonClicked;
    engine::Event<> _onCrossButtonClicked;
};

}  // namespace Client::Scripts::DataManger::Services
