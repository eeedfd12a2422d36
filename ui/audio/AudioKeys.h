#pragma once

namespace Orvanta::Core::Audio {

// The standard sound ids; the game's sound configuration holds a clip for each.
struct AudioKeys {
    static constexpr const char* click = "click";
    static constexpr const char* correct = "correct";
    static constexpr const char* finish = "finish";
    static constexpr const char* goal = "goal";
    static constexpr const char* hint = "hint";
    static constexpr const char* incorrect = "incorrect";
    static constexpr const char* level = "level";
    static constexpr const char* shopHint = "shopHint";
    static constexpr const char* tap = "tap";
    static constexpr const char* tap2 = "tap2";
    static constexpr const char* win = "win";
};

}  // namespace Orvanta::Core::Audio
