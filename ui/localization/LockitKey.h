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

    // Every key the built game looks up, templates filled in; each shipped table holds all of them. The names
    // of opponents and players join when the leaderboard that shows them does.
    static std::vector<std::string> UsedKeys();
};

}  // namespace Orvanta::Localizations
