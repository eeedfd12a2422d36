#pragma once

#include <string>
#include <vector>

namespace Orvanta::Localizations {

// The localisation keys the game's code looks up, each named by its key in capitals. Keys made from a
// template and a number or code are given by their template (a "_FORMAT" name) with the values they take.
struct LockitKey {
    // Keyboard layouts.
    static constexpr const char* QWERTY = "QWERTY";
    static constexpr const char* AZERTY = "AZERTY";
    static constexpr const char* QWERTZ = "QWERTZ";
    static constexpr const char* KEYBOARD_ANDROID_TURKISH_Q = "keyboard_android_turkish_q";
    static constexpr const char* KEYBOARD_ANDROID_TURKISH_F = "keyboard_android_turkish_f";
    static constexpr const char* KEYBOARD_ANDROID_TURKISH_QWERTY = "keyboard_android_turkish_qwerty";
    // Font sizes.
    static constexpr const char* FONT_SIZE_NORMAL = "font_size_normal";
    static constexpr const char* FONT_SIZE_MEDIUM = "font_size_medium";
    static constexpr const char* FONT_SIZE_LARGE = "font_size_large";

    // A countdown with hours, minutes and seconds ({0}, {1}, {2}).
    static constexpr const char* HMS = "hms";
    // The win and lose screens.
    static constexpr const char* NEXT_LEVEL = "next_level";
    static constexpr const char* CLUES_AND_ANSWERS = "clues_and_answers";
    static constexpr const char* INTERESTING_FACT = "interesting_fact";
    static constexpr const char* WIN_TITLE = "win_title";
    // Follows the phrase, after a blank line, in the text a won level shares.
    static constexpr const char* SHARE_TEXT = "share_text";
    static constexpr const char* LOSE_TITLE = "lose_title";
    static constexpr const char* LOSE_TEXT = "lose_text";
    static constexpr const char* LOSE_MENU = "lose_menu";
    static constexpr const char* LOSE_RESTART = "lose_restart";
    // The alert pop-ups.
    static constexpr const char* TRY_AGAIN = "try_again";
    static constexpr const char* NO_INTERNET_TITLE = "no_internet_title";
    static constexpr const char* NO_INTERNET_DESCRIPTION = "no_internet_description";
    static constexpr const char* NO_VIDEO_TITLE = "no_video_title";
    static constexpr const char* NO_VIDEO_DESCRIPTION = "no_video_description";
    static constexpr const char* TERMS_TITLE = "terms_title";
    // Holds the links "terms" and "privacy".
    static constexpr const char* TERMS_TEXT = "terms_text";
    static constexpr const char* TERMS_ACCEPT = "terms_accept";
    // The first-start language choice.
    static constexpr const char* SELECT_LANGUAGE_TITLE = "select_language_title";
    static constexpr const char* SELECT_LANGUAGE_CHOOSE = "select_language_choose";
    // The settings panel.
    static constexpr const char* SETTINGS_TITLE = "settings_title";
    static constexpr const char* SETTINGS_RESTART_LEVEL = "settings_restart_level";
    static constexpr const char* SETTINGS_BACK_TO_MENU = "settings_back_to_menu";
    static constexpr const char* SETTINGS_SOUNDS = "settings_sounds";
    static constexpr const char* SETTINGS_VIBRATION = "settings_vibration";
    static constexpr const char* SETTINGS_LANGUAGE = "settings_language";
    static constexpr const char* SETTINGS_FONT_SIZE = "settings_font_size";
    static constexpr const char* SETTINGS_KEYBOARD = "settings_keyboard";
    static constexpr const char* SETTINGS_PRIVACY = "settings_privacy";
    static constexpr const char* SETTINGS_SUPPORT = "settings_support";

    // The leaderboard and the knowledge classes.
    static constexpr const char* YOU = "you";
    static constexpr const char* LEADERBOARD_TITLE = "leaderboard_title";
    static constexpr const char* LEADERBOARD_GOLD = "leaderboard_gold";
    static constexpr const char* LEADERBOARD_SILVER = "leaderboard_silver";
    static constexpr const char* LEADERBOARD_BRONZE = "leaderboard_bronze";
    static constexpr const char* LEADERBOARD_NOBODY = "leaderboard_nobody";
    static constexpr const char* CLASSES_TITLE = "classes_title";
    // A letter class's name from its letter ({0}); the higher classes have keys of their own.
    static constexpr const char* CLASS_N = "class_n";
    static constexpr const char* CLASS_CANDIDATE_EXPERT = "class_candidate_expert";
    static constexpr const char* CLASS_EXPERT = "class_expert";
    static constexpr const char* CLASS_SENIOR_EXPERT = "class_senior_expert";
    static constexpr const char* CLASS_CANDIDATE_MASTER = "class_candidate_master";
    static constexpr const char* CLASS_MASTER = "class_master";
    static constexpr const char* CLASS_SENIOR_MASTER = "class_senior_master";
    static constexpr const char* CLASS_CANDIDATE_MAGISTER = "class_candidate_magister";
    static constexpr const char* CLASS_MAGISTER = "class_magister";
    static constexpr const char* CLASS_SENIOR_MAGISTER = "class_senior_magister";
    // The badge's tooltip and the congratulation pop-up, each with the class's name as {0}.
    static constexpr const char* CLASS_ACHIEVED = "class_achieved";
    static constexpr const char* CLASS_ACHIEVED_TITLE = "class_achieved_title";
    static constexpr const char* CLASS_ACHIEVED_CONGRATULATION_MOBILE =
        "class_achieved_congratulation_mobile";
    static constexpr const char* CLASS_ACHIEVED_CONGRATULATION_TABLET =
        "class_achieved_congratulation_tablet";
    static constexpr const char* HIGHEST_CLASS_ACHIEVED = "highest_class_achieved";
    static constexpr const char* QUIZZES = "quizzes";
    // The class's name ({0}) and the quizzes still needed ({1}): while some are, and once none are.
    static constexpr const char* CLASSES_PROGRESS_0 = "classes_progress_0";
    static constexpr const char* CLASSES_PROGRESS_1 = "classes_progress_1";

    // Generated opponents' names, 1 to 150, and players' names, 1 to 33.
    static constexpr const char* BOT_FORMAT = "bot_{0}";
    static constexpr int BOT_FIRST = 1, BOT_LAST = 150;
    static constexpr const char* USER_FORMAT = "user_{0}";
    static constexpr int USER_FIRST = 1, USER_LAST = 33;
    // Days of the week from Sunday, 0 to 6, and months from January, 0 to 11.
    static constexpr const char* DAY_FORMAT = "day_{0}";
    static constexpr int DAY_FIRST = 0, DAY_LAST = 6;
    static constexpr const char* MONTH_FORMAT = "month_{0}";
    static constexpr int MONTH_FIRST = 0, MONTH_LAST = 11;
    // An offered language's name in the language selection, by the language's code.
    static constexpr const char* LANG_NEW_FORMAT = "lang_new_{0}";

    // Every key the built game looks up, templates filled in; each shipped table holds all of them.
    static std::vector<std::string> UsedKeys();
};

}  // namespace Orvanta::Localizations
