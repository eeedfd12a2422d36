/*
 * Gathers the event names of the game's analytics in one place, so that callers share a constant
 * and a misspelt name fails to compile. Apart from the step format, each string is its constant's
 * name in lower case, but nothing enforces this: renaming a constant leaves the text that is sent
 * unchanged. The constants are pointers to characters, so comparing two with == compares
 * addresses; wrap one in a string view to compare the text.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace Client::Scripts::Analytics::AnalyticsConstants {

// Windows and pop-ups.
inline constexpr const char* MAIN_SCREEN_SHOW = "main_screen_show";
inline constexpr const char* GAME_START_TOUCH = "game_start_touch";
inline constexpr const char* STATISTICS_SHOW = "statistics_show";
inline constexpr const char* DAILY_LEVELS_SHOW = "daily_levels_show";
inline constexpr const char* DAILY_CALENDAR_SHOW = "daily_calendar_show";
// The trophies window is plural here, while the two events after it concern a single trophy and
// use the singular.
inline constexpr const char* DAILY_TROPHIES_SHOW = "daily_trophies_show";
inline constexpr const char* TROPHY_ACHIEVE = "trophy_achieve";
inline constexpr const char* TROPHY_CLAIM = "trophy_claim";
inline constexpr const char* LANGUAGE_UPDATE = "language_update";
inline constexpr const char* FONT_SIZE_SHOW = "font_size_show";
inline constexpr const char* FONT_SIZE_CLOSE = "font_size_close";
inline constexpr const char* KEYBOARD_UPDATE = "keyboard_update";
inline constexpr const char* NAME_SHOW = "name_show";
inline constexpr const char* NAME_ACTION = "name_action";
inline constexpr const char* LEADERBOARD_SHOW = "leaderboard_show";
inline constexpr const char* QUIZ_MISTAKE_SHOW = "quiz_mistake_show";
inline constexpr const char* QUIZ_MISTAKE_ACTION = "quiz_mistake_action";
inline constexpr const char* QUIZ_COMPLETED_SHOW = "quiz_completed_show";
inline constexpr const char* QUIZ_COMPLETED_ACTION = "quiz_completed_action";
inline constexpr const char* CLASSES_OPEN = "classes_open";
inline constexpr const char* CLASSES_UPDATE = "classes_update";
// The exit_game and quit_app names are separate pairs; take care not to swap them, since both sets
// have the same shape and the compiler cannot tell them apart.
inline constexpr const char* EXIT_GAME_POPUP_SHOW = "exit_game_popup_show";
inline constexpr const char* EXIT_GAME_POPUP_ACTION = "exit_game_popup_action";
inline constexpr const char* QUIT_APP_POPUP_SHOW = "quit_app_popup_show";
inline constexpr const char* QUIT_APP_POPUP_ACTION = "quit_app_popup_action";
inline constexpr const char* BLOCK_START_POPUP_SHOW = "block_start_popup_show";
inline constexpr const char* BLOCK_START_POPUP_ACTION = "block_start_popup_action";
inline constexpr const char* DAILY_MODE_POPUP_SHOW = "daily_mode_popup_show";
inline constexpr const char* DAILY_MODE_POPUP_ACTION = "daily_mode_popup_action";
inline constexpr const char* NO_CONNECTION_SHOW = "no_connection_show";
inline constexpr const char* SHOP_ACTION = "shop_action";

// The banner ad.
inline constexpr const char* TEST_BANNER_SHOW = "test_banner_show";
inline constexpr const char* TEST_BANNER_HIDE = "test_banner_hide";
inline constexpr const char* TEST_BANNER_LOADED = "test_banner_loaded";
inline constexpr const char* TEST_BANNER_LOAD_FAIL = "test_banner_load_fail";

// Progress through the content.
inline constexpr const char* GAME_WORD_END = "game_word_end";
inline constexpr const char* GAME_WORD_FAIL = "game_word_fail";
// Differs from the next name in more than a suffix: goal is singular here and goals is plural
// there.
inline constexpr const char* GOAL_COMPLETED = "goal_completed";
inline constexpr const char* GOALS_ALL_COMPLETED = "goals_all_completed";
inline constexpr const char* TODAY_CHALLENGE_SHOW = "today_challenge_show";
inline constexpr const char* MAIN_CONTENT_COMPLETION = "main_content_completion";

// Onboarding.
inline constexpr const char* ONBOARDING_GAME_1_START = "onboarding_game_1_start";
inline constexpr const char* ONBOARDING_TUTORIAL_START = "onboarding_tutorial_start";
inline constexpr const char* ONBOARDING_TUTORIAL_END = "onboarding_tutorial_end";
inline constexpr const char* ONBOARDING_TUTORIAL_KEYBOARD_SHOW = "onboarding_tutorial_keyboard_show";
inline constexpr const char* ONBOARDING_TUTORIAL_KEYBOARD_ACTION = "onboarding_tutorial_keyboard_action";
// The step numbers start at 1, not 0, so a step's position in the array is one less than its
// number. Put into the format below, step 3 gives "onboarding_tutorial_step3_end".
inline constexpr std::array<std::int32_t, 5> ONBOARDING_TUTORIAL_STEPS = {1, 2, 3, 4, 5};
// Has to equal the last entry of the array above; adding a sixth step means changing the array's
// size, its contents and this value together.
inline constexpr std::int32_t MAX_TUTORIAL_STEP = 5;
// {0} is the step's number.
inline constexpr const char* ONBOARDING_TUTORIAL_STEP_END_FORMAT = "onboarding_tutorial_step{0}_end";

// Attribution.
inline constexpr const char* CPA_CONDITION_MET = "cpa_condition_met";

}  // namespace Client::Scripts::Analytics::AnalyticsConstants
