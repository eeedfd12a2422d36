#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "DailyGoals.pb.h"
#include "Leaderboard.pb.h"
#include "User.pb.h"

namespace Client::Scripts::React::Extensions {

// The previous edition's setting codes mapped to the current enumerations. Codes are compared exactly; an
// unknown one gives the enumeration's first value. Apart from the game's Client::Tools::Extensions.
struct EnumExtensions {
    // "medium" is Middle, "large" Large, anything else Default.
    static com::orvanta::quintavo::FontSize ToEngineFontSize(const std::optional<std::string>& code);
    // "gold" and "silver"; anything else bronze.
    static com::orvanta::quintavo::RankType ToEngineRankType(const std::optional<std::string>& code);
    // The French keyboard choice "1" to "6"; anything else QWERTY.
    static com::orvanta::quintavo::KeyboardType ToEngineKeyboardType(const std::optional<std::string>& code);
    // A goal name in any letter case ("Quiz_Solved" is quiz_solved); MigrationError for an absent or unknown
    // name.
    static com::orvanta::quintavo::GoalType ParseGoalType(const std::optional<std::string>& name);
};

struct GoalTypeExtensions {
    // The goal whose schema name is exactly the text, or absent.
    static std::optional<com::orvanta::quintavo::GoalType> FromOriginalName(std::string_view name);
};

}  // namespace Client::Scripts::React::Extensions
