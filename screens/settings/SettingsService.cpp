/*
 * Runs the settings window and the pop-ups opened from it: sounds, vibration, language, font size,
 * keyboard type, privacy, account deletion and support mail. Opening the window fits its controls
 * to the place it was opened from; button handlers then act on the services and raise this class's
 * own events for outside listeners. When the window is destroyed those events are emptied, so
 * listeners have to subscribe anew for each opening. The privacy flow switches off the settings
 * window's destruction on close, and its ways out have to switch it on again.
 */
#include "screens/settings/SettingsService.h"

#include <stdexcept>
#include <vector>

#include "core/tools/NetworkConnectionChecker.h"
#include "core/tools/PlayerPrefsExtensions.h"
#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "gameplay/settings/ChangeLanguageConfirmationPopup.h"
#include "gameplay/settings/PrivacyBottomPopup.h"
#include "gametools/GameConstants.h"
#include "keyboard/data/KeyboardData.h"
#include "model/records/ChangeFontHelper.h"
#include "screens/settings/SupportMail.h"
#include "screens/widgets/ScreenSounds.h"
#include "screens/windows/ChangeFontSizePopup.h"
#include "screens/windows/ChangeLanguageBottomPopup.h"
#include "screens/windows/DeleteAccountBottomPopup.h"
#include "screens/windows/SettingsWindow.h"
#include "screens/windows/TermsWindow.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Scripts::Game {

using ClientMigration::Scripts::KeyboardData;
using Orvanta::Core::Tools::NetworkConnectionChecker;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Services::NoInternetPlace;

namespace {

// The text shows the translated name of a key table's entry, across changes of language; nothing when the
// table has none for the value.
template <class Map, class Key>
void ShowName(engine::ui::Text* text, const Map& keys, Key value) {
    auto found = keys.find(value);
    if (!text)
        return;
    if (found == keys.end())
        text->SetText("");
    else
        Orvanta::Localizations::LocalizationText::Show(*text,
                                                       Orvanta::Localizations::Rule::Create(found->second));
}

// The null check covers visibility only. Handlers are added to the buttons directly, so a button
// that gets a handler must exist in the window.
void SetActive(engine::Component* control, bool active) {
    if (control)
        control->GetGameObject().SetActive(active);
}

void SetActive(engine::GameObject* object, bool active) {
    if (object)
        object->SetActive(active);
}

}  // namespace

// The windows manager is taken by its raw address, so this constructor does not share its
// ownership and something else has to keep it alive. The other services are moved into members.
SettingsService::SettingsService(
    std::shared_ptr<Orvanta::UI::WindowsManager> windowsManager,
    std::shared_ptr<Orvanta::UI::IVibrationManager> vibrationManager,
    std::shared_ptr<DataManger::Services::UserDataService> userDataService,
    std::shared_ptr<Orvanta::Ads::IAdsController> adsController,
    std::shared_ptr<DataManger::Services::KeyboardTypeChangeService> keyboardTypeService,
    std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager,
    std::shared_ptr<Services::IAlertPopups> alertPopups,
    std::shared_ptr<Client::Services::Reload::AppReloadService> appReloadService,
    std::shared_ptr<Client::Analytics::WindowsAnalyticsService> windowsAnalytics,
    std::shared_ptr<IConsentSettings> consent)
    : _windowsManager(windowsManager.get()),
      _vibrationManager(std::move(vibrationManager)),
      _userDataService(std::move(userDataService)),
      _adsController(std::move(adsController)),
      _keyboardTypeService(std::move(keyboardTypeService)),
      _audioManager(std::move(audioManager)),
      _alertPopups(std::move(alertPopups)),
      _appReloadService(std::move(appReloadService)),
      _windowsAnalytics(std::move(windowsAnalytics)),
      _consent(std::move(consent)) {
    // Subscribed here and not when the window opens, because a language switch can fail at a time
    // when no settings window exists.
    _appReloadService->OnLanguageChangeFailed().Add(this, &SettingsService::OnLanguageChangeFailed);
}

// Takes back handlers that point at this object from services and a window that may outlive it.
// The keyboard handlers are removed without asking whether they were added, just as
// SubscribeToKeyboardTypeChanges does on a first subscription.
SettingsService::~SettingsService() {
    _appReloadService->OnLanguageChangeFailed().Remove(this, &SettingsService::OnLanguageChangeFailed);
    if (_settingsWindow)
        _settingsWindow->Destroyed.Remove(this, &SettingsService::OnSettingWindowDestroyed);
    _keyboardTypeService->OnChangeKeyboardTypeButtonClicked().Remove(this,
                                                                     &SettingsService::OnKeyboardTypeChanged);
    _keyboardTypeService->OnCrossButtonClicked().Remove(this, &SettingsService::CloseAllPopupsAndShowInter);
}

void SettingsService::OpenSettingsWindow(Data::Place place) {
    // A second request while the window is open does nothing, so its buttons do not get their
    // handlers twice. The flag falls only in OnSettingWindowDestroyed.
    if (_isOpened)
        return;
    auto* window = _windowsManager->GetWindow<Windows::SettingsWindow>();
    // Leaves before the flag is set, so a missing template does not block a later attempt.
    if (!window) {
        engine::Log::Error("[SettingsService] No window template for SettingsWindow");
        return;
    }
    _isOpened = true;
    _settingsWindow = window;
    AddDefaultListenersToSettingsWindow();
    InitSoundsSettings();
    window->Initialize([this] { ShowInterstitialOnClose(); });
    _windowsManager->Open(*window);
    window->Destroyed.Add(this, &SettingsService::OnSettingWindowDestroyed);
    // The leaderboard inside gameplay gets the same way back to the menu as the daily challenge. A
    // place not named here keeps only the default controls.
    switch (place) {
        case Data::Place::GameWindow:
            InitButtonsForGameWindow();
            break;
        case Data::Place::DailyChallengeWindow:
        case Data::Place::LeaderboardInGameplayFlow:
            InitButtonsForDailyChallengeWindow();
            break;
        default:
            break;
    }
}

void SettingsService::AddDefaultListenersToSettingsWindow() {
    _settingsWindow->LevelsLanguageButton()->OnClick().Add(this, &SettingsService::OpenChangeLanguagePopUp);
    _settingsWindow->PrivacyButton()->OnClick().Add(this, &SettingsService::OpenPrivacyBottomPopUpWindow);
    _settingsWindow->SupportButton()->OnClick().Add(this, &SettingsService::ContactSupport);
}

void SettingsService::InitSoundsSettings() {
    engine::ui::Toggle* vibration = _settingsWindow->VibrationToggle();
    vibration->OnValueChanged().Add(this, &SettingsService::OnVibrationToggleChanged);
    // Set without notifying because the handler is already attached: a notifying set would run it
    // as if the player had tapped, vibrating and writing the setting back.
    vibration->SetIsOnWithoutNotify(_vibrationManager->EnabledSettings());
    // Without vibration support the whole row is hidden; a window that has no separate row hides
    // the toggle itself.
    if (engine::GameObject* row = _settingsWindow->VibrationPanel())
        row->SetActive(_vibrationManager->IsSupport());
    else
        SetActive(vibration, _vibrationManager->IsSupport());
    engine::ui::Toggle* sounds = _settingsWindow->SoundsToggle();
    sounds->OnValueChanged().Add(this, &SettingsService::OnSoundsToggleChanged);
    sounds->SetIsOnWithoutNotify(_audioManager->Sfx()->Enabled());
}

void SettingsService::InitButtonsForGameWindow() {
    Windows::SettingsWindow& window = *_settingsWindow;
    SetActive(window.BackToPanel(), true);
    SetActive(window.BackToPanelSpace(), true);
    SetActive(window.RestartLevelButton(), true);
    SetActive(window.FontSizeButton(), true);
    window.RestartLevelButton()->OnClick().Add(this, &SettingsService::RestartLevel);

    const auto language = AppLocalization::CurrentLanguage();
    if (KeyboardData::LanguageHasDifferentKeyboardTypes(language)) {
        SetActive(window.ChangeKeyboardTypeButton(), true);
        window.ChangeKeyboardTypeButton()->OnClick().Add(this, &SettingsService::OpenChangeKeyboardTypePopUp);
        // The stored types are keyed by the language's integer value, so each language remembers
        // its own choice. With none stored, the label is left as it is.
        const auto& stored = _userDataService->UserData().keyboardtypes();
        auto type = stored.find(static_cast<std::int32_t>(language));
        if (type != stored.end())
            ShowName(window.KeyboardTypeText(), AppLocalization::KEYBOARD_TYPE_LOCALIZATION_KEYS_MAPPING(),
                     KeyboardType(type->second));
    }

    window.FontSizeButton()->OnClick().Add(this, &SettingsService::OpenChangeFontSizePopUp);
    ShowName(window.FontText(), AppLocalization::FONT_SIZE_LOCALIZATION_KEYS_MAPPING(),
             _userDataService->UserData().fontsize());
    // Done for every language, even one without the keyboard type button.
    SubscribeToKeyboardTypeChanges();
}

void SettingsService::InitButtonsForDailyChallengeWindow() {
    Windows::SettingsWindow& window = *_settingsWindow;
    SetActive(window.BackToPanel(), true);
    SetActive(window.BackToPanelSpace(), true);
    SetActive(window.BackToMenuButton(), true);
    window.BackToMenuButton()->OnClick().Add(this, &SettingsService::CallBackButtonClicked);
}

void SettingsService::OnSettingWindowDestroyed() {
    // Lets the window be opened again, then drops the outside listeners, so those of one opening
    // are not called during the next.
    _isOpened = false;
    _onRestartLevelButtonClicked.RemoveAll();
    _onChangeFontSizeButtonClicked.RemoveAll();
    _onChangeKeyboardTypeButtonClicked.RemoveAll();
    _onBackToMenuButtonClicked.RemoveAll();
    // The keyboard service is shared, so its listeners are cleared too; the next opening from the
    // game window subscribes again.
    _keyboardTypeService->RemoveListeners();
}

void SettingsService::OnSoundsToggleChanged(bool value) {
    _vibrationManager->VibrateIfSupportAndEnabled(Orvanta::UI::VibrationType::LIGHT_IMPACT);
    _audioManager->Sfx()->SetupEnabled(value);
}

void SettingsService::OnVibrationToggleChanged(bool value) {
    // The tap comes before the new value is stored, so the old setting decides: switching off
    // still vibrates once where supported, while switching on stays still.
    _vibrationManager->VibrateIfSupportAndEnabled(Orvanta::UI::VibrationType::LIGHT_IMPACT);
    _vibrationManager->SetEnabledSettings(value);
}

void SettingsService::OpenChangeFontSizePopUp() {
    CallPlaySoundClick();
    auto* popup = _windowsManager->Open<ChangeFontSizePopup>();
    if (!popup)
        return;
    popup->Init(Data::ChangeFontHelper::GetWordByLanguage(AppLocalization::CurrentLanguage()),
                _userDataService->UserData().fontsize());
    popup->OnFontSizeChanged().Add(this, &SettingsService::CallOnChangeFontSizeButtonClicked);
    // After the pop-up's own handler, so the new size is applied before the pop-ups close.
    popup->AcceptAndCloseButton().OnClick().Add(this, &SettingsService::CloseAllPopups);
    _windowsAnalytics->SendChangeFontSizePopupOpen();
}

void SettingsService::CallOnChangeFontSizeButtonClicked(FontSize size) {
    // Read first because the update replaces it. On a change from size A to size B, B is stored
    // and sent to the listeners, while A goes to analytics.
    const FontSize old = _userDataService->UserData().fontsize();
    _userDataService->UpdateFontSize(size);
    // The save is not awaited, so listeners may hear of the new size before it has been written.
    _userDataService->SaveUserDataWithoutWaiting();
    _onChangeFontSizeButtonClicked.Invoke(size);
    _windowsAnalytics->SendChangeFontSizePopupClosed(old);
}

void SettingsService::OpenChangeKeyboardTypePopUp() {
    _keyboardTypeService->OpenChangeKeyboardTypePopup(std::string(KEYBOARD_PLACEMENT));
    // The pop-up's back button drops every listener of the keyboard service, so subscribing here again keeps
    // a later choice reaching the board. Each handler is removed first, so a handler never runs twice.
    SubscribeToKeyboardTypeChanges();
    auto& dismissed = _keyboardTypeService->OnCrossButtonClicked();
    dismissed.Remove(this, &SettingsService::CloseAllPopupsAndShowInter);
    dismissed.Add(this, &SettingsService::CloseAllPopupsAndShowInter);
}

void SettingsService::SubscribeToKeyboardTypeChanges() {
    auto& changed = _keyboardTypeService->OnChangeKeyboardTypeButtonClicked();
    changed.Remove(this, &SettingsService::OnKeyboardTypeChanged);
    changed.Add(this, &SettingsService::OnKeyboardTypeChanged);
}

void SettingsService::OnKeyboardTypeChanged(KeyboardType type) {
    // Listeners hear of the type before the pop-ups close. A choice, unlike a dismissal, shows no
    // interstitial.
    _onChangeKeyboardTypeButtonClicked.Invoke(type);
    CloseAllPopups();
}

void SettingsService::OpenChangeLanguagePopUp() {
    CallPlaySoundClick();
    auto* popup = _windowsManager->Open<ChangeLanguageBottomPopup>();
    if (!popup)
        return;
    popup->Init(AppLocalization::CurrentLanguage(),
                std::vector<SystemLanguageOrvanta>(AppLocalization::SUPPORT_LANGUAGES.begin(),
                                                   AppLocalization::SUPPORT_LANGUAGES.end()));
    // Leaving by this button counts as a dismissal and shows the interstitial; picking a language
    // goes on to the confirmation instead.
    popup->CloseAllButton().OnClick().Add(this, &SettingsService::CloseAllPopupsAndShowInter);
    popup->OnPlaySound().Add(this, &SettingsService::CallPlaySoundClick);
    popup->OnAcceptButtonClicked().Add(this, &SettingsService::CallOnLanguageSelected);
}

// The second step of a language change: nothing is switched until the confirmation is accepted,
// and cancelling closes the confirmation alone.
void SettingsService::CallOnLanguageSelected(SystemLanguageOrvanta language) {
    auto* confirmation = _windowsManager->Open<ChangeLanguageConfirmationPopup>();
    if (!confirmation)
        return;
    // The cancel handler captures a Ref and not the raw pointer, so it can test that the pop-up is
    // still there before closing it.
    engine::Ref<ChangeLanguageConfirmationPopup> popup(confirmation);
    confirmation->CancelButton().OnClick().Add([this, popup] {
        if (popup)
            _windowsManager->Close(popup.Get());
    });
    confirmation->AcceptButton().OnClick().Add([this, language] { ChangeLanguage(language); });
}

void SettingsService::ChangeLanguage(SystemLanguageOrvanta language) {
    // Each attempt checks the connection anew, including a retry from the failure alert. Offline,
    // the language stays as it is.
    if (!NetworkConnectionChecker::IsConnected()) {
        _alertPopups->ShowNoInternet(NoInternetPlace::ChangeLanguage);
        return;
    }
    // Reported before the reload, while CurrentLanguage still gives the language being left.
    _windowsAnalytics->SendLanguageUpdate(AppLocalization::CurrentLanguage(), language);
    _appReloadService->ReinitAfterChangeLanguage(language);
}

// The switch fell back to the previous language: the alert says the language needs a connection, and its
// try-again asks for the language once more.
void SettingsService::OnLanguageChangeFailed(SystemLanguageOrvanta language) {
    // The retry goes back through ChangeLanguage, so a player who is still offline gets the alert
    // without a retry action and no reload starts. The language is captured by value because the
    // alert outlasts this call.
    _alertPopups->ShowNoInternet(NoInternetPlace::ChangeLanguage,
                                 [this, language] { ChangeLanguage(language); });
}

void SettingsService::OpenPrivacyBottomPopUpWindow() {
    CallPlaySoundClick();
    // Switched off before the pop-up opens, so that the settings window survives being closed and
    // can be returned to. A failed opening, the back button, the pop-up's own close and account
    // deletion switch it on again.
    SetSettingsDestroyAfterClose(false);
    auto* popup = _windowsManager->Open<PrivacyBottomPopup>();
    if (!popup) {
        SetSettingsDestroyAfterClose(true);
        return;
    }
    _privacyPopup = popup;
    popup->BackButton().OnClick().Add(this, &SettingsService::CloseConfidentialBottomPopup);
    // A lambda cannot be removed by object and method, so the returned handle is kept for that.
    _privacyCloseHandler = popup->OnClose().Add([this] { ClosePrivacyAndShowInter(); });
    popup->TermsOfUseButton().OnClick().Add([this] {
        CallPlaySoundClick();
        OpenUrl(Client::GameConstants::TermsUrl());
    });
    popup->PrivacyPolicyButton().OnClick().Add([this] {
        CallPlaySoundClick();
        OpenUrl(Client::GameConstants::PrivacyUrl());
    });
    // Having no consent service counts as being outside the region, so the button is hidden. Its
    // handler is attached either way and tests the service itself.
    const bool consentRegion = _consent && _consent->IsConsentRegion();
    popup->PrivacyPreferencesButton().GetGameObject().SetActive(consentRegion);
    popup->PrivacyPreferencesButton().OnClick().Add(this, &SettingsService::ShowConsentForm);
    popup->DeleteAccountButton().OnClick().Add(this, &SettingsService::OpenDeleteAccountPopup);
}

// Does nothing without a settings window, so the closing paths need no check of their own.
void SettingsService::SetSettingsDestroyAfterClose(bool value) {
    if (_settingsWindow)
        _settingsWindow->IsDestroyAfterClose = value;
}

void SettingsService::CloseConfidentialBottomPopup() {
    // Restored before the pop-up is tested, so the flag does not stay off when the pop-up is
    // already gone.
    SetSettingsDestroyAfterClose(true);
    if (!_privacyPopup)
        return;
    // The close handler has to come off first: otherwise this close could run
    // ClosePrivacyAndShowInter, which closes everything and asks for an interstitial, when the
    // player only meant to step back to the settings.
    _privacyPopup->OnClose().Remove(_privacyCloseHandler);
    _windowsManager->Close(_privacyPopup.Get());
}

void SettingsService::ClosePrivacyAndShowInter() {
    // Runs from the pop-up's own close event. The handler is then taken off before everything is
    // closed, so a further close event cannot ask for a second interstitial.
    SetSettingsDestroyAfterClose(true);
    if (_privacyPopup)
        _privacyPopup->OnClose().Remove(_privacyCloseHandler);
    CloseAllPopupsAndShowInter();
}

void SettingsService::OpenUrl(const std::string& url) {
    // The opener belongs to the platform and may be absent. The failure is then only logged, and
    // callers get no sign of it.
    if (const auto& opener = engine::App::Current().GetPlatform().urlOpener)
        opener->OpenUrl(url);
    else
        engine::Log::Error("[SettingsService] No address opener to open " + url);
}

void SettingsService::ShowConsentForm() {
    CallPlaySoundClick();
    // No action is passed, as nothing in the settings waits for the answer.
    if (_consent)
        _consent->ShowConsentFromSettings(nullptr);
}

void SettingsService::OpenDeleteAccountPopup() {
    CallPlaySoundClick();
    auto* popup = _windowsManager->Open<DeleteAccountBottomPopup>();
    if (!popup)
        return;
    // Kept for EraseAll, which asks this pop-up to do the erasing.
    _deleteAccountPopup = popup;
    // The pop-up's inherited own close would put the settings window over the privacy choices and leave the
    // settings window undestroyable; cancel and confirm are its ways out.
    popup->BackButtonEnabled = false;
    engine::Ref<DeleteAccountBottomPopup> self(popup);
    popup->CancelButton().OnClick().Add([this, self] {
        if (self)
            _windowsManager->Close(self.Get());
    });
    popup->ConfirmDeleteButton().OnClick().Add(this, &SettingsService::EraseAll);
}

void SettingsService::EraseAll() {
    // The flag comes first, so that the closing below may destroy the settings window.
    SetSettingsDestroyAfterClose(true);
    // Leaves the way the back-to-menu button does, with or without a connection. The offline alert
    // is shown after this, so the closing does not sweep it away.
    CallBackButtonClicked();
    if (NetworkConnectionChecker::IsConnected()) {
        if (_deleteAccountPopup)
            _deleteAccountPopup->EraseAll();
    } else {
        _alertPopups->ShowNoInternet(NoInternetPlace::DeleteAccount);
    }
}

void SettingsService::ContactSupport() {
    CallPlaySoundClick();
    // The error is only handed to the log and not thrown, so the method goes on.
    engine::Log::Exception(std::runtime_error(".contactSupport"));
    namespace Keys = Client::GameConstants::PlayerPrefsKeys;
    // Once the terms have been accepted, later requests go straight to the mail. A refusal stores
    // nothing, so the terms are shown again next time.
    if (Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::GetBool(Keys::ContactUsTerms, false)) {
        SendSupportMail();
        return;
    }
    auto* terms = _windowsManager->Open<Windows::TermsWindow>();
    if (!terms)
        return;
    terms->Initialize([this](bool accepted) {
        if (!accepted)
            return;
        // Stored before the mail is opened, so the acceptance holds even if no mail can be opened.
        Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::SetBool(Keys::ContactUsTerms, true);
        SendSupportMail();
    });
}

void SettingsService::SendSupportMail() {
    // The facts are gathered anew for each mail, so they are not left over from an earlier
    // request.
    OpenUrl(BuildSupportMailUrl(CurrentSupportMailFacts()));
}

void SettingsService::RestartLevel() {
    CallPlaySoundClick();
    CloseAllPopups();
    _onRestartLevelButtonClicked.Invoke();
}

// Also a step of EraseAll, so a change here changes account deletion too.
void SettingsService::CallBackButtonClicked() {
    CallPlaySoundClick();
    CloseAllPopups();
    _onBackToMenuButtonClicked.Invoke();
}

void SettingsService::CloseAllPopups() {
    _windowsManager->CloseAllPopUps(true);
}

// The path for dismissals. Accepting a font size, choosing a keyboard type, restarting and going
// back to the menu use CloseAllPopups and ask for no interstitial here.
void SettingsService::CloseAllPopupsAndShowInter() {
    CloseAllPopups();
    ShowInterstitialOnClose();
}

void SettingsService::ShowInterstitialOnClose() {
    // The window's own callback and the pop-ups' dismissals both end here, so they share one ad
    // placement.
    _adsController->ShowInterstitial(Client::GameConstants::AdsPlacement::SettingsClose, nullptr, false);
}

void SettingsService::CallPlaySoundClick() {
    Client::Widgets::PlayTap(_audioManager);
}

}  // namespace Client::Scripts::Game
