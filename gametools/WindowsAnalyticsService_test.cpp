#include "gametools/WindowsAnalyticsService.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "platform/analytics/testing/AcceptedEvents.h"

namespace Client::Analytics {
namespace {

using com::orvanta::quintavo::KeyboardType;
using Orvanta::Localizations::SystemLanguageOrvanta;
using sdks::firebase::LoggedEvent;

class WindowsAnalyticsServiceTest : public engine::testing::AppFixture {
  protected:
    WindowsAnalyticsService service;
};

TEST_F(WindowsAnalyticsServiceTest, KeyboardUpdatesNameBothTypesThePlacementAndTheLanguageCode) {
    struct Case {
        KeyboardType from;
        KeyboardType to;
        std::string placement;
        SystemLanguageOrvanta language;
        LoggedEvent sent;
    };
    const Case cases[] = {
        {com::orvanta::quintavo::QWERTY,
         com::orvanta::quintavo::AZERTY,
         "settings",
         SystemLanguageOrvanta::French,
         {"keyboard_update",
          {{"old", "QWERTY"}, {"new", "AZERTY"}, {"placement", "settings"}, {"language", "fr"}}}},
        {com::orvanta::quintavo::QWERTY,
         com::orvanta::quintavo::QWERTZ,
         "game_screen",
         SystemLanguageOrvanta::German,
         {"keyboard_update",
          {{"old", "undefined"}, {"new", "QWERTZ"}, {"placement", "game_screen"}, {"language", "de"}}}},
        {com::orvanta::quintavo::TURKISH_F_IOS,
         com::orvanta::quintavo::TURKISH_Q,
         "settings",
         SystemLanguageOrvanta::Turkish,
         {"keyboard_update",
          {{"old", "turkish_f"}, {"new", "turkish_q"}, {"placement", "settings"}, {"language", "tr"}}}},
        {com::orvanta::quintavo::TURKISH_F,
         static_cast<KeyboardType>(9),
         "settings",
         SystemLanguageOrvanta::Turkish,
         {"keyboard_update",
          {{"old", "turkish_f"}, {"new", "unknown"}, {"placement", "settings"}, {"language", "tr"}}}},
    };
    for (const Case& c : cases)
        service.SendKeyboardUpdate(c.from, c.to, c.placement, c.language);

    const auto& sent = Orvanta::Analytics::testing::FirebaseEventsAccepted();
    ASSERT_EQ(sent.size(), std::size(cases));
    for (size_t i = 0; i < sent.size(); ++i)
        EXPECT_EQ(sent[i], cases[i].sent) << "case " << i;
}

TEST_F(WindowsAnalyticsServiceTest, TheMenuEventsCarryTheirParametersInOrder) {
    service.SendOpenMenuWindow();
    service.SendGameStartTouch("Fruits", 12, 1201, 3, "game_continue", "main_screen");
    service.SendDailyWelcomePopupShow();
    service.SendDailyWelcomePopupAction("explore");
    service.SendShopAction("main_free_gift", "reward_hint", 2);

    const std::vector<LoggedEvent> expected = {
        {"main_screen_show", {}},
        {"game_start_touch",
         {{"themeName", "Fruits"},
          {"theme_id", std::int64_t{12}},
          {"level_id", std::int64_t{1201}},
          {"level", std::int64_t{3}},
          {"type", "game_continue"},
          {"placement", "main_screen"}}},
        {"daily_mode_popup_show", {}},
        {"daily_mode_popup_action", {{"action", "explore"}}},
        {"shop_action", {{"placement", "main_free_gift"}, {"action", "reward_hint"}, {"amount", std::int64_t{2}}}},
    };
    EXPECT_EQ(Orvanta::Analytics::testing::FirebaseEventsAccepted(), expected);
}

TEST_F(WindowsAnalyticsServiceTest, SettingsAndAlertEventsCarryTheirNamedParameters) {
    service.SendChangeFontSizePopupOpen();
    for (auto size :
         {com::orvanta::quintavo::Default, com::orvanta::quintavo::Middle, com::orvanta::quintavo::Large})
        service.SendChangeFontSizePopupClosed(size);
    service.SendLanguageUpdate(SystemLanguageOrvanta::English, SystemLanguageOrvanta::Malay);
    service.SendNoConnectionShow("settings");
    service.SendCustomNoConnectionShow("hint", "ad_download");

    const std::vector<LoggedEvent> expected = {
        {"font_size_show", {}},
        {"font_size_close", {{"font_size_old", "normal"}}},
        {"font_size_close", {{"font_size_old", "medium"}}},
        {"font_size_close", {{"font_size_old", "large"}}},
        {"language_update", {{"old", "en"}, {"new", "ms"}}},
        {"no_connection_show", {{"reason", "no_internet"}, {"placement", "settings"}}},
        {"no_connection_show", {{"reason", "ad_download"}, {"placement", "hint"}}},
    };
    EXPECT_EQ(Orvanta::Analytics::testing::FirebaseEventsAccepted(), expected);
}

}  // namespace
}  // namespace Client::Analytics
