/*
 * Drives the service through a real pop-up built from its template, with the language taken from
 * the preferences and the analytics events read back from Firebase's test control. A test sets the
 * language, stores a type if the case needs one, opens the pop-up and then raises a choice or
 * presses a button. The fixture subscribes to both service events once, in its constructor, which
 * lets the tests see when the service drops its listeners.
 */
#include "services/keyboard/KeyboardTypeChangeService.h"

#include <gtest/gtest.h>

#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gameplay/settings/testing/PopupFixture.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"
#include "services/keyboard/SetKeyboardTypePopup.h"
#include "services/keyboard/SetKeyboardTypePopupTemplate.h"
#include "services/user/testing/WithUserRecord.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::DataManger::Services {
namespace {

using Client::Scripts::Game::SetKeyboardTypePopup;
using com::orvanta::quintavo::AZERTY;
using com::orvanta::quintavo::KeyboardType;
using com::orvanta::quintavo::QWERTY;
using com::orvanta::quintavo::QWERTZ;
using com::orvanta::quintavo::TURKISH_Q;
using Orvanta::Localizations::AppLocalization;
using Orvanta::Localizations::SystemLanguageOrvanta;
using sdks::firebase::LoggedEvent;

// The pop-up's template draws the game's sprites, so the fixture reads the repository's resources.
class KeyboardTypeChangeServiceTest : public testing::WithUserRecord<Game::testing::PopupFixture> {
  protected:
    // The window is registered before any test body runs, because the service opens it by type
    // through the manager.
    KeyboardTypeChangeServiceTest() {
        config->AddWindow("SetKeyboardTypePopup", popupTemplate);
        service.OnChangeKeyboardTypeButtonClicked().Add(
            [this](KeyboardType type) { changes.push_back(type); });
        service.OnCrossButtonClicked().Add([this] { ++dismisses; });
    }

    // Returns the manager's cached window; whether it is open is asked separately with IsOpened.
    SetKeyboardTypePopup* Popup() const { return manager->GetCachedWindowByType<SetKeyboardTypePopup>(); }
    std::optional<KeyboardType> Stored(SystemLanguageOrvanta language) {
        const auto& types = userDataService->UserData().keyboardtypes();
        auto found = types.find(static_cast<std::int32_t>(language));
        return found == types.end() ? std::nullopt : std::optional<KeyboardType>(found->second);
    }
    const std::vector<LoggedEvent>& Analytics() const {
        return sdks::firebase::FirebaseAnalyticsControl::Current().Events();
    }
    // The game language, as the player's choice stores it.
    static void UseLanguage(SystemLanguageOrvanta language) {
        // The language must be set before the pop-up is opened, since the service reads the
        // current one at that moment.
        engine::PlayerPrefs::SetInt(AppLocalization::LANGUAGE_PREFS_KEY, static_cast<std::int32_t>(language));
    }
    void Store(SystemLanguageOrvanta language, KeyboardType type) {
        (*userDataService->UserData().mutable_keyboardtypes())[static_cast<std::int32_t>(language)] = type;
    }
    // Lets the pop-ups' closing run to its end.
    void Settle() { Steps(60); }

    std::shared_ptr<SetKeyboardTypePopup> popupTemplate = Game::CreateSetKeyboardTypePopupTemplate();
    // The windows manager is passed as a shared_ptr with an empty owner: it points at the
    // fixture's manager but holds no share, so the service can never delete it.
    KeyboardTypeChangeService service{
        userDataService, std::shared_ptr<Orvanta::UI::WindowsManager>(std::shared_ptr<void>(), manager),
        std::make_shared<Client::Analytics::WindowsAnalyticsService>()};
    std::vector<KeyboardType> changes;
    int dismisses = 0;
};

// One first choice in a language with nothing stored. An empty analytics list means that no event
// may be sent.
struct FirstChoiceCase {
    SystemLanguageOrvanta language;
    std::optional<std::string> placement;
    KeyboardType choice;
    std::vector<LoggedEvent> analytics;
};

class FirstChoiceTest : public KeyboardTypeChangeServiceTest,
                        public ::testing::WithParamInterface<FirstChoiceCase> {};

TEST_P(FirstChoiceTest, IsStoredSavedReportedAsThePlacementWantsAnnouncedAndClosesThePopups) {
    const FirstChoiceCase& c = GetParam();
    UseLanguage(c.language);
    service.OpenChangeKeyboardTypePopup(c.placement);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_FALSE(Popup()->CloseAllButton().GetGameObject().ActiveSelf());  // no type stored: a choice is due

    // Raises the pop-up's event directly, without going through a row and the accept button.
    Popup()->OnKeyboardTypeSelected().Invoke(c.choice);
    EXPECT_EQ(Stored(c.language), c.choice);
    EXPECT_EQ(changes, std::vector<KeyboardType>{c.choice});
    EXPECT_EQ(service.Placement(), std::nullopt);
    // Everything up to here is checked without a step in between: the record, the announcement and
    // the report are done when the choice returns. The closing needs the steps that follow.
    EXPECT_EQ(Analytics(), c.analytics);
    Settle();
    EXPECT_FALSE(manager->IsOpened<SetKeyboardTypePopup>());
    // Loads the record anew from the provider, so the check covers what was saved and not just the
    // copy in memory.
    const auto saved = Await(userDataProvider->LoadUserDataAsync()).keyboardtypes();
    EXPECT_EQ(saved.at(static_cast<std::int32_t>(c.language)), c.choice);
}

// With nothing stored the service passes QWERTY as the old type. The French event shows it by that
// name, while the German one reads "undefined". The Turkish case has no placement and so expects
// no event.
INSTANTIATE_TEST_SUITE_P(
    Placements, FirstChoiceTest,
    ::testing::Values(
        FirstChoiceCase{
            SystemLanguageOrvanta::German,
            "game_screen",
            QWERTZ,
            {{"keyboard_update",
              {{"old", "undefined"}, {"new", "QWERTZ"}, {"placement", "game_screen"}, {"language", "de"}}}}},
        FirstChoiceCase{
            SystemLanguageOrvanta::French,
            "settings",
            AZERTY,
            {{"keyboard_update",
              {{"old", "QWERTY"}, {"new", "AZERTY"}, {"placement", "settings"}, {"language", "fr"}}}}},
        FirstChoiceCase{SystemLanguageOrvanta::Turkish, std::nullopt, TURKISH_Q, {}}));

TEST_F(KeyboardTypeChangeServiceTest, ChoosingTheStoredTypeChangesNothing) {
    UseLanguage(SystemLanguageOrvanta::German);
    Store(SystemLanguageOrvanta::German, QWERTZ);
    service.OpenChangeKeyboardTypePopup("settings");
    Popup()->OnKeyboardTypeSelected().Invoke(QWERTZ);
    Settle();

    // The early return comes before the closing and the clearing of the placement, so both the
    // window and "settings" remain.
    EXPECT_TRUE(manager->IsOpened<SetKeyboardTypePopup>());
    EXPECT_EQ(service.Placement(), "settings");
    EXPECT_TRUE(changes.empty());
    EXPECT_TRUE(Analytics().empty());

    // The same pop-up still accepts another type, and the report names the stored QWERTZ as the
    // old one.
    Popup()->OnKeyboardTypeSelected().Invoke(QWERTY);
    EXPECT_EQ(Analytics().at(0).parameters.at(0), (sdks::firebase::Parameter{"old", "QWERTZ"}));
}

TEST_F(KeyboardTypeChangeServiceTest, ADismissClosesThePopupsAndAnnouncesItOnceKeepingThePlacement) {
    UseLanguage(SystemLanguageOrvanta::French);
    // A stored type is needed here, because without one the pop-up hides the button that is
    // pressed below.
    Store(SystemLanguageOrvanta::French, AZERTY);
    service.OpenChangeKeyboardTypePopup("settings");
    Settle();
    Popup()->CloseAllButton().Press();
    Settle();
    EXPECT_FALSE(manager->IsOpened<SetKeyboardTypePopup>());
    EXPECT_EQ(dismisses, 1);
    EXPECT_EQ(service.Placement(), "settings");

    // The second round does not subscribe again, so its dismiss finds the event empty and the
    // count stays at 1.
    service.OpenChangeKeyboardTypePopup("settings");
    Settle();
    Popup()->CloseAllButton().Press();
    EXPECT_EQ(dismisses, 1);  // the dismiss event empties itself
    EXPECT_EQ(Stored(SystemLanguageOrvanta::French), AZERTY);
    EXPECT_TRUE(changes.empty());
}

TEST_F(KeyboardTypeChangeServiceTest, TheWindowsOwnCloseButtonDropsEveryListener) {
    UseLanguage(SystemLanguageOrvanta::Polish);
    Store(SystemLanguageOrvanta::Polish, QWERTY);
    service.OpenChangeKeyboardTypePopup("settings");
    Settle();
    Popup()->BackButton().Press();
    // The constructor subscribed to both events, so finding none shows that the button removed
    // them.
    EXPECT_FALSE(service.OnChangeKeyboardTypeButtonClicked().HasSubscribers());
    EXPECT_FALSE(service.OnCrossButtonClicked().HasSubscribers());
}

TEST_F(KeyboardTypeChangeServiceTest, ALanguageWithOneLayoutOpensNothingAndKeepsThePlacement) {
    UseLanguage(SystemLanguageOrvanta::German);
    Store(SystemLanguageOrvanta::German, QWERTZ);
    // This first round leaves "settings" as the placement, since a dismiss keeps it; the refused
    // call below must not replace it with "game_screen".
    service.OpenChangeKeyboardTypePopup("settings");
    Settle();
    Popup()->CloseAllButton().Press();
    Settle();

    // Capturing starts after the German round, so the warning found can come only from the refused
    // English call.
    engine::ScopedLogCapture log;
    UseLanguage(SystemLanguageOrvanta::English);
    service.OpenChangeKeyboardTypePopup("game_screen");
    EXPECT_FALSE(manager->IsOpened<SetKeyboardTypePopup>());
    EXPECT_EQ(service.Placement(), "settings");
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "single keyboard layout"));
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
