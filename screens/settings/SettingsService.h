/*
 * Sits between the settings window and the rest of the game: it takes its collaborators in the
 * constructor, opens the window for a given place, and turns clicks into calls on those
 * collaborators or into one of four events. The events are members handed out by reference, so the
 * screen that opened the settings subscribes to them and does the restart, the resizing or the
 * return to the menu itself. Handles to the settings window and two of its pop-ups are kept
 * between calls, because closing may start in one pop-up and end with the window beneath it.
 */
#pragma once

#include <memory>
#include <tuple>

#include "ads/IAdsController.h"
#include "gametools/WindowsAnalyticsService.h"
#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "gameplay/common/IAlertPopups.h"
#include "gameplay/settings/ISettingsService.h"
#include "screens/settings/IConsentSettings.h"
#include "services/keyboard/KeyboardTypeChangeService.h"
#include "services/reload/AppReloadService.h"
#include "services/user/UserDataService.h"
#include "ui/audio/AudioManager.h"
#include "ui/vibration/IVibrationManager.h"
#include "ui/windows/WindowsManager.h"

namespace Client::Windows {
// The window classes are only declared here, which is enough for the references held below and
// spares includers of this header the window headers.
class SettingsWindow;
}

namespace Client::Scripts::Game {

class DeleteAccountBottomPopup;
class PrivacyBottomPopup;

// Opens the settings window from any screen, fills its switches and labels, and carries out what its buttons
// ask for: sound and vibration, font size, keyboard type, game language, the privacy pages and preferences,
// deleting the account, writing to support, restarting the level or leaving to the menu. One opening at a
// time: a second request is ignored until the window of the first is destroyed. One for the whole run; main
// thread only.
class SettingsService final : public ISettingsService {
  public:
    using FontSize = com::orvanta::quintavo::FontSize;
    using KeyboardType = com::orvanta::quintavo::KeyboardType;
    using Dependencies =
        std::tuple<Orvanta::UI::WindowsManager, Orvanta::UI::IVibrationManager,
                   DataManger::Services::UserDataService, Orvanta::Ads::IAdsController,
                   DataManger::Services::KeyboardTypeChangeService, Orvanta::Core::Audio::AudioManager,
                   Services::IAlertPopups, Client::Services::Reload::AppReloadService,
                   Client::Analytics::WindowsAnalyticsService, IConsentSettings>;

    // The keyboard type pop-up's analytics placement when it opens from here.
    static constexpr const char* KEYBOARD_PLACEMENT = "settings";

    // The parameters stand in the same order as the types in Dependencies, from the windows
    // manager to the consent settings, so a change to one list belongs in the other too.
    SettingsService(std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
                    std::shared_ptr<Orvanta::UI::IVibrationManager> vibrationManager,
                    std::shared_ptr<DataManger::Services::UserDataService> userDataService,
                    std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
                    std::shared_ptr<DataManger::Services::KeyboardTypeChangeService> keyboardTypeService,
                    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager,
                    std::shared_ptr<Services::IAlertPopups> alertPopups,
                    std::shared_ptr<Client::Services::Reload::AppReloadService> appReloadService,
                    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalytics,
                    std::shared_ptr<IConsentSettings> consent);
    // Leaves the window and the keyboard type service, which may outlive it.
    ~SettingsService() override;
    // Copying is ruled out because a copy would hold the same window references and handler id,
    // and its destructor would then leave subscriptions that the first object still relies on.
    SettingsService(const SettingsService&) = delete;
    SettingsService& operator=(const SettingsService&) = delete;

    // The place decides which controls appear: GameWindow brings restart and font size, while
    // DailyChallengeWindow and LeaderboardInGameplayFlow bring the way back to the menu.
    void OpenSettingsWindow(Data::Place place) override;

    // Subscribers are dropped when the settings window is destroyed, so a caller adds its handlers
    // again for each opening. Handlers added shortly before an opening are kept and called as
    // well.
    engine::Event<>& OnRestartLevelButtonClicked() override { return _onRestartLevelButtonClicked; }
    engine::Event<FontSize>& OnChangeFontSizeButtonClicked() override {
        return _onChangeFontSizeButtonClicked;
    }
    engine::Event<KeyboardType>& OnChangeKeyboardTypeButtonClicked() override {
        return _onChangeKeyboardTypeButtonClicked;
    }
    engine::Event<>& OnBackToMenuButtonClicked() override { return _onBackToMenuButtonClicked; }

  private:
    void AddDefaultListenersToSettingsWindow();
    void InitSoundsSettings();
    void InitButtonsForGameWindow();
    void InitButtonsForDailyChallengeWindow();
    void OnSettingWindowDestroyed();
    // A switch asks for a light vibration before the new value is applied, so turning vibration
    // off is still felt and turning it on is not.
    void OnSoundsToggleChanged(bool value);
    void OnVibrationToggleChanged(bool value);

    void OpenChangeFontSizePopUp();
    // Raised on acceptance even if the size equals the stored one, so subscribers must cope with
    // an unchanged value.
    void CallOnChangeFontSizeButtonClicked(FontSize size);
    void OpenChangeKeyboardTypePopUp();
    void SubscribeToKeyboardTypeChanges();
    void OnKeyboardTypeChanged(KeyboardType type);
    void OpenChangeLanguagePopUp();
    void CallOnLanguageSelected(Orvanta::Localizations::SystemLanguageOrvanta language);
    void ChangeLanguage(Orvanta::Localizations::SystemLanguageOrvanta language);
    void OnLanguageChangeFailed(Orvanta::Localizations::SystemLanguageOrvanta language);

    void OpenPrivacyBottomPopUpWindow();
    void SetSettingsDestroyAfterClose(bool value);
    void CloseConfidentialBottomPopup();
    void ClosePrivacyAndShowInter();
    void OpenUrl(const std::string& url);
    void ShowConsentForm();
    void OpenDeleteAccountPopup();
    // Refuses to empty the data folder if that is the user's home folder.
    void EraseAll();

    void ContactSupport();
    void SendSupportMail();
    void RestartLevel();
    void CallBackButtonClicked();
    void CloseAllPopups();
    void CloseAllPopupsAndShowInter();
    void ShowInterstitialOnClose();
    void CallPlaySoundClick();

    engine::Ref<Orvanta::UI::WindowsManager> _windowsManager;
    std::shared_ptr<Orvanta::UI::IVibrationManager> _vibrationManager;
    std::shared_ptr<DataManger::Services::UserDataService> _userDataService;
    std::shared_ptr<Orvanta::Ads::IAdsController> _adsController;
    std::shared_ptr<DataManger::Services::KeyboardTypeChangeService> _keyboardTypeService;
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> _audioManager;
    std::shared_ptr<Services::IAlertPopups> _alertPopups;
    std::shared_ptr<Client::Services::Reload::AppReloadService> _appReloadService;
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> _windowsAnalytics;
    std::shared_ptr<IConsentSettings> _consent;

    engine::Ref<Windows::SettingsWindow> _settingsWindow;
    engine::Ref<PrivacyBottomPopup> _privacyPopup;
    engine::Ref<DeleteAccountBottomPopup> _deleteAccountPopup;
    engine::HandlerId _privacyCloseHandler = 0;
    // Guards against a second opening; a window that has closed but is not yet destroyed still
    // counts as open.
    bool _isOpened = false;

    engine::Event<> _onRestartLevelButtonClicked;
    engine::Event<FontSize> _onChangeFontSizeButtonClicked;
    engine::Event<KeyboardType> _onChangeKeyboardTypeButtonClicked;
    engine::Event<> _onBackToMenuButtonClicked;
};

}  // namespace Client::Scripts::Game
