#include <gtest/gtest.h>

#include "ui/localization/LockitKey.h"
#include "ui/localization/testing/ShippedTexts.h"

namespace Client::Windows {
namespace {

using Orvanta::Localizations::LockitKey;

// The keys the screens look up or show through a localised label. The month and language names they make from
// a template are checked with every value by the tables' own test.
TEST(ScreenTexts, EveryShippedTableTranslatesTheScreensTexts) {
    Orvanta::Localizations::testing::ExpectEveryShippedTableTranslates({
        // Menu, home tab and quit pop-ups.
        "level_n",
        "start_but",
        "continue_but",
        "start_game_text",
        "menu_daily_title",
        "menu_daily_play",
        "exit_app_title",
        "exit_yes_app",
        "exit_game_title",
        "exit_yes_game",
        "exit_text",
        "exit_no",
        // The challenge of the day.
        "challenge_of_the_day",
        "today_goals_over",
        "competition_points",
        // The out-of-lives pop-up and the welcome gift.
        "no_lives_title",
        "no_lives_text",
        "restore_all_lives_but",
        "watch_video_life_but",
        "gift_title",
        "gift_subtitle",
        "plus_hint_count",
        "plus_hint_count_1",
        "plus_hint_count_2",
        // Win and lose screens.
        LockitKey::WIN_TITLE,
        LockitKey::NEXT_LEVEL,
        LockitKey::CLUES_AND_ANSWERS,
        LockitKey::INTERESTING_FACT,
        LockitKey::LOSE_TITLE,
        LockitKey::LOSE_TEXT,
        LockitKey::LOSE_MENU,
        LockitKey::LOSE_RESTART,
        // Alerts, terms and the language choice.
        LockitKey::TRY_AGAIN,
        LockitKey::NO_INTERNET_TITLE,
        LockitKey::NO_INTERNET_DESCRIPTION,
        LockitKey::NO_VIDEO_TITLE,
        LockitKey::NO_VIDEO_DESCRIPTION,
        LockitKey::TERMS_TITLE,
        LockitKey::TERMS_TEXT,
        LockitKey::TERMS_ACCEPT,
        LockitKey::SELECT_LANGUAGE_TITLE,
        LockitKey::SELECT_LANGUAGE_CHOOSE,
        // Settings.
        LockitKey::SETTINGS_TITLE,
        LockitKey::SETTINGS_RESTART_LEVEL,
        LockitKey::SETTINGS_BACK_TO_MENU,
        LockitKey::SETTINGS_SOUNDS,
        LockitKey::SETTINGS_VIBRATION,
        LockitKey::SETTINGS_LANGUAGE,
        LockitKey::SETTINGS_FONT_SIZE,
        LockitKey::SETTINGS_KEYBOARD,
        LockitKey::SETTINGS_PRIVACY,
        LockitKey::SETTINGS_SUPPORT,
        // The settings' pop-ups: font size, language and erasing the player's data.
        "font_size_title",
        LockitKey::FONT_SIZE_NORMAL,
        LockitKey::FONT_SIZE_MEDIUM,
        LockitKey::FONT_SIZE_LARGE,
        "lang_title",
        "accept_but",
        "cancel_but",
        "delete_data_title",
        "delete_data_text",
        "delete_data_confirm_title",
        "delete_data_confirm_text",
        "delete_but",
        "delete_confirm_but",
        // The no-internet alert's text for each place, and the keyboard layouts the settings name.
        "no_connection_levels_text",
        "no_connection_hint_text",
        "no_connection_language_text",
        "no_connection_delete_text",
        "connection_text",
        "QWERTY",
        "QWERTZ",
        "AZERTY",
        "keyboard_android_turkish_q",
        "keyboard_android_turkish_f",
    });
}

}  // namespace
}  // namespace Client::Windows
