#include "screens/settings/SettingsService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "ads/fixtures/ScriptedAdsController.h"
#include "core/tools/KeyTranslation.h"
#include "data/providers/DM.h"
#include "engine/audio/Audio.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/log/Log.h"
#include "engine/platform/testing/FakeNetworkStatus.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/EventSystem.h"
#include "gameplay/settings/ChangeLanguageConfirmationPopup.h"
#include "gameplay/settings/PrivacyBottomPopup.h"
#include "gameplay/settings/SettingsPopupTemplates.h"
#include "gametools/GameConstants.h"
#include "screens/alerts/AlertPopupsBehaviorService.h"
#include "screens/settings/testing/RecordingConsentSettings.h"
#include "screens/testing/ScreensFixture.h"
#include "screens/windows/AlertTemplates.h"
#include "screens/windows/ChangeFontSizePopup.h"
#include "screens/windows/ChangeLanguageBottomPopup.h"
#include "screens/windows/DeleteAccountBottomPopup.h"
#include "screens/windows/DeleteAccountBottomPopupTemplate.h"
#include "screens/windows/LoadingWindow.h"
#include "screens/windows/NoInternetConnectionWindow.h"
#include "screens/windows/SettingsChoicePopupTemplates.h"
#include "screens/windows/SettingsWindow.h"
#include "screens/windows/SettingsWindowTemplate.h"
#include "screens/windows/TermsWindow.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "services/keyboard/SetKeyboardTypePopup.h"
#include "services/keyboard/SetKeyboardTypePopupTemplate.h"
#include "services/reload/GlobalReinitService.h"
#include "services/user/testing/WithUserRecord.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::Game {
namespace {

namespace fs = std::filesystem;
namespace pb = com::orvanta::quintavo;
using Data::Place;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using Orvanta::UI::VibrationType;
using Orvanta::UI::WindowLayersEnum;
using sdks::firebase::LoggedEvent;
using Windows::SettingsWindow;

// Shows which key a text was translated from.
class KeyNamingTranslator final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    // Puts the key itself in the result, so AZERTY becomes "text of AZERTY" and a check proves
    // which key was chosen without depending on any wording.
    std::string TranslateKey(std::string_view key, bool) override { return "text of " + std::string(key); }
};

// A device that can vibrate, keeping every vibration asked for and the setting.
class RecordingVibrationManager final : public Orvanta::UI::IVibrationManager {
  public:
    void Init() override {}
    bool EnabledSettings() const override { return enabled; }
    // The entry is written as part of the same call that changes the value, so the journal shows
    // whether a vibration was asked for before or after the change.
    void SetEnabledSettings(bool value) override {
        journal.push_back(value ? "setting on" : "setting off");
        enabled = value;
    }
    bool IsSupport() const override { return supported; }
    // Applies both conditions at the moment of the call; a request made while the setting is off
    // leaves no entry. The number written is the enum value, as in "vibrate 5".
    void VibrateIfSupportAndEnabled(VibrationType type) override {
        if (supported && enabled)
            journal.push_back("vibrate " + std::to_string(static_cast<int>(type)));
    }
    // The two pattern overloads record nothing, so a vibration asked for through them would not
    // show up in the journal.
    void VibrateIfSupportAndEnabled(std::int64_t, std::int32_t) override {}
    void VibrateIfSupportAndEnabled(const std::vector<std::int64_t>&, std::int32_t) override {}

    bool enabled = true;
    bool supported = true;
    // Settings and vibrations share one list so that a test can check their order relative to each
    // other.
    std::vector<std::string> journal;
};

// Uses the aliasing constructor with an empty owner: the result points at the object but has no
// share in its lifetime and will not delete it. The object must therefore outlive whoever receives
// the pointer.
template <class T>
std::shared_ptr<T> Shared(T* object) {
    return std::shared_ptr<T>(std::shared_ptr<void>(), object);
}

// The settings service over the game's own windows, a real user record, keyboard type service, alerts and
// reload, with the scripted ads controller, a recording consent platform and a network the test switches.
class SettingsServiceTest
    : public DataManger::Services::testing::WithUserRecord<Client::testing::ScreensFixture> {
  protected:
    SettingsServiceTest() {
        config->AddWindow("SettingsWindow", Windows::BuildSettingsWindowTemplate());
        config->AddWindow("ChangeFontSizePopup", CreateChangeFontSizePopupTemplate());
        config->AddWindow("ChangeLanguageBottomPopup", CreateChangeLanguageBottomPopupTemplate());
        config->AddWindow("ChangeLanguageConfirmationPopup", CreateChangeLanguageConfirmationPopupTemplate());
        config->AddWindow("PrivacyBottomPopup", CreatePrivacyBottomPopupTemplate());
        config->AddWindow("DeleteAccountBottomPopup", CreateDeleteAccountBottomPopupTemplate());
        config->AddWindow("SetKeyboardTypePopup", CreateSetKeyboardTypePopupTemplate());
        config->AddWindow("TermsWindow", Windows::BuildTermsWindowTemplate());
        config->AddWindow("NoInternetConnectionWindow", Windows::BuildNoInternetConnectionWindowTemplate());
        config->AddWindow("LoadingWindow", Windows::BuildLoadingWindowTemplate());
        app->GetPlatform().network = network;
        // Kept as a plain pointer so that the account deletion test can see whether input was
        // switched off.
        eventSystem = &engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        StartAudio();
        UseLanguage(SystemLanguageOrvanta::English);

        // The manager belongs to the base fixture; this pointer only satisfies the constructors
        // that expect a shared one.
        auto windowsManager = Shared(manager);
        // One analytics object goes to the keyboard service, the alerts and the settings service
        // alike.
        auto analytics = std::make_shared<Client::Analytics::WindowsAnalyticsService>();
        keyboardTypes = std::make_shared<DataManger::Services::KeyboardTypeChangeService>(
            userDataService, windowsManager, analytics);
        reload = std::make_shared<Client::Services::Reload::AppReloadService>(
            windowsManager, userDataService,
            std::make_shared<Client::Services::Reload::LoadingWindowOpener<Windows::LoadingWindow>>());
        service = std::make_unique<SettingsService>(
            windowsManager, vibration, userDataService, scriptedAds, keyboardTypes, audio,
            std::make_shared<Services::AlertPopupsBehaviorService>(windowsManager, analytics), reload,
            analytics, consent);
    }

    // The service goes first because its destructor still reaches the window and the keyboard
    // service, and its pointer to the window manager keeps nothing alive. Resetting it after the
    // base teardown could leave it working on destroyed windows.
    void TearDown() override {
        service.reset();
        ScreensFixture::TearDown();
    }

    // Writes the stored preference directly, without going through the reload that a change of
    // language in the settings would start. Tests call it before opening the window.
    static void UseLanguage(SystemLanguageOrvanta language) {
        engine::PlayerPrefs::SetInt(AppLocalization::LANGUAGE_PREFS_KEY, static_cast<std::int32_t>(language));
    }
    void SetOnline(bool online) {
        network->SetReachability(online ? engine::NetworkReachability::ReachableViaLocalAreaNetwork
                                        : engine::NetworkReachability::NotReachable);
    }

    // Opens the settings for the place and lets the slide end; the caller's subscriptions are recorded.
    SettingsWindow& Open(Place place) {
        service->OpenSettingsWindow(place);
        // Handlers are added at each opening, yet one click gives one record, because the service
        // drops its subscribers along with the window. Calling this again while the window is
        // still there would add a second set and double the records.
        service->OnRestartLevelButtonClicked().Add([this] { raised.push_back("restart"); });
        service->OnBackToMenuButtonClicked().Add([this] { raised.push_back("back to menu"); });
        service->OnChangeFontSizeButtonClicked().Add(
            [this](pb::FontSize size) { raised.push_back("font size " + std::to_string(size)); });
        service->OnChangeKeyboardTypeButtonClicked().Add(
            [this](pb::KeyboardType type) { raised.push_back("keyboard " + std::to_string(type)); });
        Steps(25);
        // Needs an opening that succeeded, since the pointer is dereferenced unchecked. A test
        // that expects a refused opening calls the service directly instead.
        return *Settings();
    }
    // Gives null once the window has been destroyed, which is how tests tell destruction from mere
    // closing.
    SettingsWindow* Settings() const { return manager->GetCachedWindowByType<SettingsWindow>(); }
    template <class T>
    T* Top() const {
        // The cast yields null if the top pop-up is of another type, so one comparison answers
        // both what is open and what lies on top.
        return dynamic_cast<T*>(manager->TopWindow(WindowLayersEnum::Popup));
    }
    // Lets every closing window finish and be destroyed.
    void Settle() { Steps(70); }
    // Raises the click event directly, without simulated pointer input, so the handlers run at
    // once and their immediate effects can be checked on the next line.
    static void Click(engine::ui::Button* button) { button->OnClick().Invoke(); }
    static void Click(engine::ui::Button& button) { button.OnClick().Invoke(); }
    // Counts from the start of the playback history, so tests take a count first and compare the
    // difference. The cast to a reference throws if another audio backend is installed.
    int Taps() const {
        int taps = 0;
        for (const auto& played :
             dynamic_cast<engine::SilentAudioBackend&>(engine::Audio::Backend()).History())
            taps += played.clip == "tap";
        return taps;
    }
    const std::vector<std::string>& Interstitials() const { return scriptedAds->InterstitialPlacements(); }
    static const std::vector<LoggedEvent>& Analytics() {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }
    // Leaves out the parameters, for checks on which events were logged and in what order.
    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : Analytics())
            names.push_back(event.name);
        return names;
    }
    // Map keys are the numeric language values. This sets or replaces the entry in memory and does
    // not save the record.
    void StoreKeyboard(SystemLanguageOrvanta language, pb::KeyboardType type) {
        (*userDataService->UserData().mutable_keyboardtypes())[static_cast<std::int32_t>(language)] = type;
    }
    static fs::path UserRecordFile() {
        return fs::path(Orvanta::Core::DataManager::DM::PersistentPath()) /
               "LocalContainer/cache/user/cached_user.bin";
    }
    // Goes through the menu's settings, so the settings window stays underneath the returned
    // pop-up. The reference is good until that pop-up is destroyed.
    PrivacyBottomPopup& OpenPrivacy() {
        Click(Open(Place::MenuWindow).PrivacyButton());
        Steps(25);
        return *Top<PrivacyBottomPopup>();
    }

    KeyNamingTranslator translator;
    // Declared after the translator it refers to: members are destroyed in reverse order, so the
    // translator is still there when this one ends.
    Orvanta::Core::Tools::ScopedKeyTranslator installedTranslator{translator};
    std::shared_ptr<engine::FakeNetworkStatus> network = std::make_shared<engine::FakeNetworkStatus>();
    std::shared_ptr<Orvanta::Ads::testing::ScriptedAdsController> scriptedAds =
        std::make_shared<Orvanta::Ads::testing::ScriptedAdsController>();
    std::shared_ptr<RecordingVibrationManager> vibration = std::make_shared<RecordingVibrationManager>();
    std::shared_ptr<testing::RecordingConsentSettings> consent =
        std::make_shared<testing::RecordingConsentSettings>();
    std::shared_ptr<DataManger::Services::KeyboardTypeChangeService> keyboardTypes;
    std::shared_ptr<Client::Services::Reload::AppReloadService> reload;
    // Owned through a pointer so that TearDown can destroy it at a chosen moment.
    std::unique_ptr<SettingsService> service;
    // Event records in the order raised, such as "font size 2" or "back to menu".
    std::vector<std::string> raised;
    engine::ui::EventSystem* eventSystem = nullptr;
};

// Looks at the hierarchy, not the control's own flag, so a control inside a hidden panel counts as
// hidden.
bool Shown(const engine::Component* control) {
    return control->GetGameObject().ActiveInHierarchy();
}

TEST_F(SettingsServiceTest, EachPlaceShowsItsOwnControls) {
    struct Case {
        Place place;
        SystemLanguageOrvanta language;
        // Stands for the restart and font size buttons together, as they appear in the same
        // places.
        bool gameControls;
        bool keyboard;
        bool backToMenu;
    };
    const Case cases[] = {
        {Place::GameWindow, SystemLanguageOrvanta::English, true, false, false},
        {Place::GameWindow, SystemLanguageOrvanta::French, true, true, false},
        {Place::DailyChallengeWindow, SystemLanguageOrvanta::French, false, false, true},
        {Place::LeaderboardInGameplayFlow, SystemLanguageOrvanta::English, false, false, true},
        {Place::Quiz, SystemLanguageOrvanta::French, false, false, false},
        {Place::Daily, SystemLanguageOrvanta::English, false, false, false},
        {Place::Leaderboard, SystemLanguageOrvanta::English, false, false, false},
        {Place::MenuWindow, SystemLanguageOrvanta::French, false, false, false},
    };
    // French is given a keyboard type and English none. That separates the first two rows, both
    // for GameWindow; the French DailyChallengeWindow row shows that a stored type alone does not
    // bring the button.
    StoreKeyboard(SystemLanguageOrvanta::French, pb::AZERTY);
    userDataService->UserData().set_fontsize(pb::Middle);
    for (const Case& c : cases) {
        SCOPED_TRACE("place " + std::to_string(static_cast<int>(c.place)) + " in " +
                     AppLocalization::GetLanguageString(c.language));
        UseLanguage(c.language);
        SettingsWindow& window = Open(c.place);
        EXPECT_EQ(Shown(window.RestartLevelButton()), c.gameControls);
        EXPECT_EQ(Shown(window.FontSizeButton()), c.gameControls);
        EXPECT_EQ(Shown(window.ChangeKeyboardTypeButton()), c.keyboard);
        EXPECT_EQ(Shown(window.BackToMenuButton()), c.backToMenu);
        // The panel holding these buttons follows either group: for Quiz both flags are false and
        // it is hidden, for DailyChallengeWindow the second is true and it shows.
        EXPECT_EQ(window.BackToPanel()->ActiveInHierarchy(), c.gameControls || c.backToMenu);
        if (c.gameControls) {
            EXPECT_EQ(window.FontText()->GetText(), "text of font_size_medium");
        }
        if (c.keyboard) {
            EXPECT_EQ(window.KeyboardTypeText()->GetText(), "text of AZERTY");
        }
        // Without closing and settling, the next row's opening would be ignored and its checks
        // would run on the previous place's window.
        window.Close();
        Settle();
    }
}

TEST_F(SettingsServiceTest, TheSwitchesShowTheSettingsAndTheirChangesVibrateBeforeTheyApply) {
    // Support is looked at when the window opens, so the test closes it and opens a second one
    // after changing the value.
    vibration->supported = false;
    EXPECT_FALSE(Open(Place::MenuWindow).VibrationPanel()->ActiveInHierarchy())
        << "a device that cannot vibrate";
    Settings()->Close();
    Settle();

    vibration->supported = true;
    SettingsWindow& window = Open(Place::MenuWindow);
    EXPECT_TRUE(Shown(window.VibrationToggle()));
    EXPECT_TRUE(window.VibrationToggle()->IsOn());
    EXPECT_TRUE(window.SoundsToggle()->IsOn());
    // Taken after the opening, so sounds from before the switches are moved do not count.
    const int taps = Taps();

    window.SoundsToggle()->SetIsOn(false);
    EXPECT_FALSE(audio->Sfx()->Enabled());
    window.VibrationToggle()->SetIsOn(false);
    window.VibrationToggle()->SetIsOn(true);
    // Three changes give two vibrations. The sound switch gives the first and turning vibration
    // off gives the second, followed by "setting off". When it is turned on again the setting is
    // still off, so that request leaves no entry and "setting on" comes alone.
    EXPECT_EQ(vibration->journal,
              (std::vector<std::string>{"vibrate 5", "vibrate 5", "setting off", "setting on"}))
        << "one light tap per change, under the setting in force before it";
    EXPECT_EQ(Taps(), taps) << "the switches play no tap";
}

TEST_F(SettingsServiceTest, AcceptingAFontSizeStoresSavesAnnouncesAndReportsTheOldSizeEvenWhenUnchanged) {
    Click(Open(Place::GameWindow).FontSizeButton());
    Steps(25);
    auto* popup = Top<ChangeFontSizePopup>();
    ASSERT_NE(popup, nullptr);
    // Comparing the full list also shows that opening the settings logs no event of its own.
    EXPECT_EQ(EventNames(), std::vector<std::string>{"font_size_show"});
    Click(popup->SizeButton(pb::Large));
    Click(popup->AcceptAndCloseButton());
    // The record, the event and the analytics are checked before any further step, so all three
    // must happen within the click.
    EXPECT_EQ(userDataService->UserData().fontsize(), pb::Large);
    EXPECT_EQ(raised, std::vector<std::string>{"font size 2"});
    // The event carries the size held before the click, not the one just chosen.
    EXPECT_EQ(Analytics().back(), (LoggedEvent{"font_size_close", {{"font_size_old", "normal"}}}));
    Settle();
    // Loads through the provider instead of reading the record in memory, so the size must really
    // have been saved.
    EXPECT_EQ(Await(userDataProvider->LoadUserDataAsync()).fontsize(), pb::Large);
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup)) << "every pop-up closes after the new size";

    raised.clear();
    // This time no size is picked. Accepting reports Large again, and the old size logged is the
    // same "large".
    Click(Open(Place::GameWindow).FontSizeButton());
    Steps(25);
    Click(Top<ChangeFontSizePopup>()->AcceptAndCloseButton());
    EXPECT_EQ(raised, std::vector<std::string>{"font size 2"});
    EXPECT_EQ(Analytics().back(), (LoggedEvent{"font_size_close", {{"font_size_old", "large"}}}));
    EXPECT_TRUE(Interstitials().empty());
}

TEST_F(SettingsServiceTest, AKeyboardTypeChosenAfterThePopUpsBackButtonStillReachesTheBoard) {
    UseLanguage(SystemLanguageOrvanta::French);
    // A stored type is what makes the keyboard button appear in French.
    StoreKeyboard(SystemLanguageOrvanta::French, pb::AZERTY);
    SettingsWindow& window = Open(Place::GameWindow);
    Click(window.ChangeKeyboardTypeButton());
    Steps(25);
    Click(Top<SetKeyboardTypePopup>()->BackButton());
    Steps(40);
    // The back button closes the keyboard pop-up alone and leaves the same settings window on top.
    ASSERT_EQ(Top<SettingsWindow>(), &window);

    // The second opening is the point of the test: if the subscription ended with the first pop-up
    // and were not renewed, the choice below would raise nothing.
    Click(window.ChangeKeyboardTypeButton());
    Steps(25);
    // Raises the pop-up's own selection event, standing in for a tap on one of its choices.
    Top<SetKeyboardTypePopup>()->OnKeyboardTypeSelected().Invoke(pb::QWERTZ);
    EXPECT_EQ(raised, std::vector<std::string>{"keyboard " + std::to_string(pb::QWERTZ)});
    EXPECT_EQ(userDataService->UserData().keyboardtypes().at(static_cast<int>(SystemLanguageOrvanta::French)),
              pb::QWERTZ);
    Settle();
    EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup));
    EXPECT_TRUE(Interstitials().empty()) << "choosing a type shows no interstitial";
}

TEST_F(SettingsServiceTest, OpeningTheKeyboardPopUpAgainNeverDoublesAHandler) {
    UseLanguage(SystemLanguageOrvanta::Turkish);
    StoreKeyboard(SystemLanguageOrvanta::Turkish, pb::TURKISH_Q);
    SettingsWindow& window = Open(Place::GameWindow);
    // Two openings end without the back button, so any tidying tied to that button is skipped. If
    // handlers piled up, the third pop-up's close-all button would run them three times and
    // request three interstitials; the check below accepts exactly one.
    for (int opening = 0; opening < 2; ++opening) {
        Click(window.ChangeKeyboardTypeButton());
        Steps(25);
        Top<SetKeyboardTypePopup>()->Close();  // closed by the window manager, not by its back button
        Steps(40);
    }
    Click(window.ChangeKeyboardTypeButton());
    Steps(25);
    Click(Top<SetKeyboardTypePopup>()->CloseAllButton());
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"settings_close"});
    Settle();

    // A new settings window over the same long-lived keyboard service: a subscription left over
    // from the first window would show up as a second "keyboard" record.
    Click(Open(Place::GameWindow).ChangeKeyboardTypeButton());
    Steps(25);
    Top<SetKeyboardTypePopup>()->OnKeyboardTypeSelected().Invoke(pb::TURKISH_F);
    EXPECT_EQ(raised, std::vector<std::string>{"keyboard " + std::to_string(pb::TURKISH_F)});
}

TEST_F(SettingsServiceTest, ALanguageIsChangedOnlyWithAConnection) {
    // Offline comes first because it leaves the language in English, which the online round then
    // expects as the old language, "en", in its event.
    for (bool online : {false, true}) {
        SCOPED_TRACE(online ? "online" : "offline");
        SetOnline(online);
        Click(Open(Place::MenuWindow).LevelsLanguageButton());
        Steps(25);
        auto* languages = Top<ChangeLanguageBottomPopup>();
        ASSERT_NE(languages, nullptr);
        const int taps = Taps();
        for (const auto& row : languages->Rows())
            if (row->ElementValue() == SystemLanguageOrvanta::Malay)
                row->Select();
        // One tap for one selection, counted from just before the rows were touched.
        EXPECT_EQ(Taps(), taps + 1) << "a changed selection taps";
        Click(languages->AcceptButton());
        Steps(25);
        auto* confirmation = Top<ChangeLanguageConfirmationPopup>();
        ASSERT_NE(confirmation, nullptr);
        // Cancelling first and accepting afterwards proves that the list keeps its selection and
        // can ask for confirmation again.
        Click(confirmation->CancelButton());
        Steps(40);
        EXPECT_EQ(Top<ChangeLanguageBottomPopup>(), languages) << "cancel closes the confirmation alone";
        Click(languages->AcceptButton());
        Steps(25);
        Click(Top<ChangeLanguageConfirmationPopup>()->AcceptButton());
        Settle();
        if (!online) {
            auto* alert = Top<Windows::NoInternetConnectionWindow>();
            ASSERT_NE(alert, nullptr);
            EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::English);
            EXPECT_EQ(
                Analytics().back(),
                (LoggedEvent{"no_connection_show", {{"reason", "no_internet"}, {"placement", "settings"}}}));
            // The alert and the settings are still open after a refusal, so they are closed here;
            // otherwise the online round's opening would be ignored.
            manager->CloseAllPopUpsFast();
            Settle();
        } else {
            EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::Malay);
            EXPECT_EQ(Analytics().back(), (LoggedEvent{"language_update", {{"old", "en"}, {"new", "ms"}}}));
            EXPECT_FALSE(manager->IsOpenedAny(WindowLayersEnum::Popup)) << "the reload closed the settings";
            EXPECT_FALSE(manager->IsOpened<Windows::LoadingWindow>());
        }
    }
    EXPECT_TRUE(Interstitials().empty());
    Open(Place::MenuWindow);
    EXPECT_NE(Top<SettingsWindow>(), nullptr) << "the settings open again after either way";
}

// A service whose re-initialisation cannot have the content of one language, counting its calls there.
class LanguageWithoutContent final : public Client::Services::Reload::IGlobalReInitable {
  public:
    explicit LanguageWithoutContent(SystemLanguageOrvanta missing) : _missing(missing) {}
    // The co_return makes this a coroutine, so the exception goes to the task's promise and not
    // straight out of the call. Other languages complete normally, which lets the game go back to
    // the previous one.
    engine::Task<> ReInit(SystemLanguageOrvanta language) override {
        if (language == _missing) {
            ++calls;
            throw Client::Services::Reload::ContentUnavailableError("no theme came");
        }
        co_return;
    }
    // Counts requests for the unavailable language alone; going back to English does not add to
    // it.
    int calls = 0;

  private:
    SystemLanguageOrvanta _missing;
};

// A language whose content cannot be had leaves the game in the previous one, behind the no-internet alert
// for the language; its try-again asks for the language once more, and closing it is the way back.
TEST_F(SettingsServiceTest, ALanguageWhoseContentCannotBeHadEndsInTheAlertWhoseTryAgainAsksAgain) {
    SetOnline(true);
    auto themes = std::make_shared<LanguageWithoutContent>(SystemLanguageOrvanta::German);
    // Registered before the language is picked, so that the reload meets the failure. The test
    // keeps its own pointer to read the count afterwards.
    Client::Services::Reload::GlobalReinitService::AddReinitableEntity(themes);
    Click(Open(Place::MenuWindow).LevelsLanguageButton());
    Steps(25);
    for (const auto& row : Top<ChangeLanguageBottomPopup>()->Rows())
        if (row->ElementValue() == SystemLanguageOrvanta::German)
            row->Select();
    Click(Top<ChangeLanguageBottomPopup>()->AcceptButton());
    Steps(25);
    Click(Top<ChangeLanguageConfirmationPopup>()->AcceptButton());
    Settle();

    auto* alert = Top<Windows::NoInternetConnectionWindow>();
    ASSERT_NE(alert, nullptr);
    // One request, followed by a return to English and no loading window left over the alert.
    EXPECT_EQ(themes->calls, 1);
    EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::English);
    EXPECT_FALSE(manager->IsOpened<Windows::LoadingWindow>());
    auto texts = alert->GetGameObject().GetComponentsInChildren<engine::ui::Text>();
    // Searches the texts of the whole alert for the translated key, so the check does not depend
    // on where in the window the message stands.
    EXPECT_TRUE(std::ranges::any_of(texts, [&](const engine::ui::Text* text) {
        return text->GetText() == "text of no_connection_language_text";
    })) << "the alert says the language needs a connection";

    Click(alert->TryAgainButton());
    Settle();
    EXPECT_EQ(themes->calls, 2) << "the try-again asks for the language again";
    // Looks the alert up again and does not reuse the earlier pointer, since the window may have
    // been replaced during the second attempt.
    ASSERT_NE(Top<Windows::NoInternetConnectionWindow>(), nullptr) << "and says so again";
    EXPECT_EQ(AppLocalization::CurrentLanguage(), SystemLanguageOrvanta::English);
}

TEST_F(SettingsServiceTest, EveryWayOutOfThePrivacyChoicesLetsTheSettingsBeDestroyedAndOpenAgain) {
    struct Case {
        const char* way;
        // Performs one way out, starting from an open privacy pop-up. The loop settles the windows
        // afterwards.
        std::function<void(PrivacyBottomPopup&)> leave;
        std::vector<std::string> interstitials;
    };
    const Case cases[] = {
        {"back, then the settings' close",
         [this](PrivacyBottomPopup& privacy) {
             Click(privacy.BackButton());
             Steps(40);
             // A failed assertion returns from this lambda only, so the loop carries on with its
             // own checks for the case.
             ASSERT_NE(Top<SettingsWindow>(), nullptr);
             Settings()->Close();
         },
         {"settings_close"}},
        {"its own close",
         [](PrivacyBottomPopup& privacy) { privacy.OnCloseButtonClicked(); },
         {"settings_close"}},
        {"delete account without a connection",
         [this](PrivacyBottomPopup& privacy) {
             // Offline, so that confirming leads to the alert and not to erasing the data and
             // quitting, which would end the sequence.
             SetOnline(false);
             Click(privacy.DeleteAccountButton());
             Steps(25);
             auto* popup = Top<DeleteAccountBottomPopup>();
             EXPECT_FALSE(popup->BackButtonEnabled) << "cancel and confirm are the ways out";
             Click(popup->CancelButton());
             Steps(40);
             EXPECT_EQ(Top<PrivacyBottomPopup>(), &privacy) << "cancel goes back to the privacy choices";
             Click(privacy.DeleteAccountButton());
             Steps(25);
             Click(Top<DeleteAccountBottomPopup>()->ConfirmDeleteButton());
             Steps(40);
             manager->CloseAllPopUps(true);
             // The network object is shared by the whole test, so the connection is restored for
             // what follows.
             SetOnline(true);
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.way);
        PrivacyBottomPopup& privacy = OpenPrivacy();
        // The placement list keeps growing, and the closing at the end of each round adds an entry
        // too. The first round starts at 0 and ends with two entries, so the second starts at 2
        // and compares just the entries after them.
        const size_t before = Interstitials().size();
        c.leave(privacy);
        Settle();
        EXPECT_EQ(Settings(), nullptr) << "the settings window was destroyed";
        EXPECT_EQ(std::vector<std::string>(Interstitials().begin() + before, Interstitials().end()),
                  c.interstitials);
        // Opening once more is the real proof: had the service still believed the window was open,
        // this request would have been ignored.
        Open(Place::MenuWindow);
        EXPECT_NE(Top<SettingsWindow>(), nullptr);
        Settings()->Close();
        Settle();
    }
}

TEST_F(SettingsServiceTest, ThePrivacyPagesOpenAndThePreferencesShowOnlyInAConsentRegion) {
    PrivacyBottomPopup& privacy = OpenPrivacy();
    EXPECT_FALSE(Shown(&privacy.PrivacyPreferencesButton()));
    // Taken once the pop-up is open, so the difference of two belongs to the two links.
    const int taps = Taps();
    Click(privacy.TermsOfUseButton());
    Click(privacy.PrivacyPolicyButton());
    EXPECT_EQ(urls->Opened(), (std::vector<std::string>{Client::GameConstants::TermsUrl(),
                                                        Client::GameConstants::PrivacyUrl()}));
    EXPECT_EQ(Taps(), taps + 2);
    privacy.OnCloseButtonClicked();
    Settle();

    // Changed between two openings, because the first pop-up was already built without the
    // preferences button.
    consent->consentRegion = true;
    PrivacyBottomPopup& again = OpenPrivacy();
    EXPECT_TRUE(Shown(&again.PrivacyPreferencesButton()));
    Click(again.PrivacyPreferencesButton());
    ASSERT_EQ(consent->formsShown.size(), 1u);
    // The recorded completion action converts to false when it is empty.
    EXPECT_FALSE(consent->formsShown[0]) << "no completion action";
}

TEST_F(SettingsServiceTest, DeletingTheAccountOfflineErasesNothingAndSaysSo) {
    SetOnline(false);
    // Saves the record first; without a file on disk, finding it there at the end would prove
    // nothing.
    Await(userDataService->SaveUserDataAsync());
    // Subscribed before the opening, unlike the handlers added by Open. Both are called, in the
    // order they were added, so opening does not clear earlier subscribers.
    service->OnBackToMenuButtonClicked().Add([this] { raised.push_back("back to menu (before)"); });
    PrivacyBottomPopup& privacy = OpenPrivacy();
    Click(privacy.DeleteAccountButton());
    Steps(25);
    auto* popup = Top<DeleteAccountBottomPopup>();
    Click(popup->ConfirmDeleteButton());
    // The return to the menu is raised within the click, before the outcome of the deletion is
    // known.
    EXPECT_EQ(raised, (std::vector<std::string>{"back to menu (before)", "back to menu"}));
    Steps(60, 0.1f);
    // Asks for the window by type wherever it stands, and not just as the top pop-up.
    EXPECT_NE(manager->GetCachedWindowByType<Windows::NoInternetConnectionWindow>(), nullptr);
    EXPECT_EQ(Analytics().back(),
              (LoggedEvent{"no_connection_show", {{"reason", "no_internet"}, {"placement", "settings"}}}));
    // The saved file and the running app together show that an offline request stops before
    // erasing.
    EXPECT_TRUE(fs::exists(UserRecordFile()));
    EXPECT_FALSE(app->QuitRequested());
}

// The erase over the App's temporary data folder, with the user's home folder set for the case.
class DeleteAccountOnlineTest : public SettingsServiceTest, public ::testing::WithParamInterface<bool> {
  protected:
    void SetUp() override {
        // The variable may be unset, and building a string from a null pointer is undefined, hence
        // the check.
        if (const char* home = std::getenv("HOME"))
            savedHome = home;
        dataFolder = Orvanta::Core::DataManager::DM::PersistentPath();
        // Puts a record on disk, so that the file's absence later can only come from the erase.
        Await(userDataService->SaveUserDataAsync());
    }
    // The home folder is set for the whole process, so it is restored before the rest of the
    // teardown and before other tests run.
    void TearDown() override {
        ::setenv("HOME", savedHome.c_str(), 1);
        SettingsServiceTest::TearDown();
    }

    std::string savedHome;
    std::string dataFolder;
};

// With false, HOME keeps its saved value: the record must be gone and no refusal logged. With
// true, HOME is the data folder itself: the record must survive and the refusal appear in the log.
// The app quits in both cases.
TEST_P(DeleteAccountOnlineTest, EmptiesTheDataFolderAndQuitsUnlessTheFolderIsTheHomeFolder) {
    const bool dataFolderIsHome = GetParam();
    ::setenv("HOME", dataFolderIsHome ? dataFolder.c_str() : savedHome.c_str(), 1);
    // Capturing starts before the click, so the refusal is caught whenever it is logged.
    engine::ScopedLogCapture log;
    PrivacyBottomPopup& privacy = OpenPrivacy();
    Click(privacy.DeleteAccountButton());
    Steps(25);
    Click(Top<DeleteAccountBottomPopup>()->ConfirmDeleteButton());
    // Checked straight after the click, with no step in between, because input has to stop before
    // the wait begins.
    EXPECT_FALSE(eventSystem->Enabled()) << "nothing responds while it waits";
    Steps(70, 0.1f);
    EXPECT_TRUE(app->QuitRequested());
    EXPECT_EQ(fs::exists(UserRecordFile()), dataFolderIsHome);
    EXPECT_EQ(log->Contains(engine::LogLevel::Error, "Refused to erase"), dataFolderIsHome);
    EXPECT_TRUE(Interstitials().empty());
}

// Bool supplies false and true, so the test runs once for each kind of folder.
INSTANTIATE_TEST_SUITE_P(Folders, DeleteAccountOnlineTest, ::testing::Bool());

TEST_F(SettingsServiceTest, SupportAsksForTheTermsOnceThenOpensTheMail) {
    // Stored before support is clicked, so the mails examined at the end are built with this
    // preference present.
    engine::PlayerPrefs::SetString(Client::GameConstants::PlayerPrefsKeys::ABTestName, "onboarding");
    SettingsWindow& window = Open(Place::MenuWindow);
    Click(window.SupportButton());
    Steps(25);
    auto* terms = Top<Windows::TermsWindow>();
    ASSERT_NE(terms, nullptr);
    terms->OnCloseButtonClicked();
    Steps(40);
    EXPECT_TRUE(urls->Opened().empty()) << "closed without accepting";
    // Closing the terms leaves no trace of acceptance, so the next click must show them again.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(Client::GameConstants::PlayerPrefsKeys::ContactUsTerms));

    Click(window.SupportButton());
    Steps(25);
    // Accepting both stores the consent and goes on to the mail, without a second click on
    // support.
    Click(Top<Windows::TermsWindow>()->AcceptButton());
    Steps(40);
    Click(window.SupportButton());
    Steps(25);
    EXPECT_EQ(Top<SettingsWindow>(), &window) << "no terms once accepted";
    // Two mails in all: one from accepting the terms, one from the click after that. The first
    // attempt, closed without accepting, added none.
    ASSERT_EQ(urls->Opened().size(), 2u);
    for (const std::string& url : urls->Opened()) {
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means the address begins with this text.
        EXPECT_EQ(url.rfind("mailto:" + Client::GameConstants::SupportMail() + "?subject=Quintavo&body=", 0),
                  0u)
            << url;
        EXPECT_EQ(url.find("User%20Info"), std::string::npos) << "only one of the two A/B preferences";
    }
}

TEST_F(SettingsServiceTest, RestartAndBackToMenuTapCloseThePopUpsAndRaiseTheirEventsWithoutAnInterstitial) {
    struct Case {
        Place place;
        // A pointer to the window's getter, so that one loop body serves both buttons.
        engine::ui::Button* (SettingsWindow::*button)() const;
        std::string event;
    };
    for (const Case& c :
         {Case{Place::GameWindow, &SettingsWindow::RestartLevelButton, "restart"},
          Case{Place::DailyChallengeWindow, &SettingsWindow::BackToMenuButton, "back to menu"}}) {
        raised.clear();
        SettingsWindow& window = Open(c.place);
        const int taps = Taps();
        Click((window.*c.button)());
        // Open subscribes to both events, so a single entry shows that the other button's event
        // stayed silent.
        EXPECT_EQ(raised, std::vector<std::string>{c.event});
        EXPECT_EQ(Taps(), taps + 1);
        Settle();
        // The window must be gone before the next case can open its own.
        EXPECT_EQ(Settings(), nullptr);
    }
    EXPECT_TRUE(Interstitials().empty());
}

TEST_F(SettingsServiceTest, TheSettingsOwnCloseAndTheListsCloseAllButtonsShowTheInterstitial) {
    // Closes the window itself, with no button involved, and still expects the interstitial.
    Open(Place::MenuWindow).Close();
    Settle();
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"settings_close"});

    Click(Open(Place::MenuWindow).LevelsLanguageButton());
    Steps(25);
    Click(Top<ChangeLanguageBottomPopup>()->CloseAllButton());
    Settle();
    // The list still holds the entry from the first half, so two entries mean one more request,
    // even though this close took two windows down.
    EXPECT_EQ(Interstitials(), (std::vector<std::string>{"settings_close", "settings_close"}));
    EXPECT_EQ(Settings(), nullptr);
}

TEST_F(SettingsServiceTest, OnlyOneOpeningAtATimeUntilTheWindowIsDestroyed) {
    SettingsWindow& window = Open(Place::GameWindow);
    // Ignored, so no second window is left behind to be closed: the single Close below is enough
    // for the checks that follow.
    service->OpenSettingsWindow(Place::GameWindow);  // a second tap while it is open
    window.Close();
    // By now the closing slide has ended, but the window still exists. This is the gap in which a
    // guard that was cleared on closing would let a second window in.
    Steps(25);  // closed, not yet destroyed
    service->OpenSettingsWindow(Place::GameWindow);
    EXPECT_FALSE(manager->IsOpened<SettingsWindow>()) << "nothing opens before the window is destroyed";
    Settle();
    EXPECT_EQ(Settings(), nullptr);

    raised.clear();
    // Calls the service directly, because Open would add fresh handlers and hide whether the old
    // ones had been dropped.
    service->OpenSettingsWindow(Place::GameWindow);
    Steps(25);
    ASSERT_NE(Settings(), nullptr);
    Click(Settings()->RestartLevelButton());
    EXPECT_TRUE(raised.empty()) << "the first opening's subscribers were dropped with its window";
    // The one entry comes from the first window's Close. The ignored openings and the restart that
    // closed the second window added none.
    EXPECT_EQ(Interstitials(), std::vector<std::string>{"settings_close"}) << "one close, one request";
}

}  // namespace
}  // namespace Client::Scripts::Game
