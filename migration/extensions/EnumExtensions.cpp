/*
 * Maps stored code texts to protobuf enumeration values. The three setting conversions fall back
 * to a fixed value, while ParseGoalType lowers the name, looks it up through GoalTypeExtensions
 * and throws when nothing matches.
 */
#include "migration/extensions/EnumExtensions.h"

#include <array>
#include <utility>

#include "migration/converters/MigrationError.h"

namespace Client::Scripts::React::Extensions {

namespace pb = com::orvanta::quintavo;

pb::FontSize EnumExtensions::ToEngineFontSize(const std::optional<std::string>& code) {
    // An absent optional equals no literal, so it falls through to Default without a separate
    // check.
    if (code == "medium")
        return pb::Middle;
    if (code == "large")
        return pb::Large;
    return pb::Default;
}

pb::RankType EnumExtensions::ToEngineRankType(const std::optional<std::string>& code) {
    if (code == "gold")
        return pb::RANG_GOLD;
    if (code == "silver")
        return pb::RANG_SILVER;
    return pb::RANG_BRONZE;
}

pb::KeyboardType EnumExtensions::ToEngineKeyboardType(const std::optional<std::string>& code) {
    static constexpr std::array<std::pair<std::string_view, pb::KeyboardType>, 6> Codes{{
        {"1", pb::AZERTY},
        {"2", pb::QWERTY},
        {"3", pb::QWERTZ},
        {"4", pb::TURKISH_Q},
        {"5", pb::TURKISH_F},
        {"6", pb::TURKISH_F_IOS},
    }};
    if (code) {
        for (const auto& [text, type] : Codes)
            if (*code == text)
                return type;
    }
    // Reached for an absent code as well as for one that is not in the table.
    return pb::QWERTY;
}

pb::GoalType EnumExtensions::ParseGoalType(const std::optional<std::string>& name) {
    if (name) {
        std::string lower = *name;
        // Only the letters A to Z are changed, so the result does not depend on the locale and
        // other bytes stay as they are.
        for (char& c : lower)
            if (c >= 'A' && c <= 'Z')
                c = static_cast<char>(c - 'A' + 'a');
        if (auto type = GoalTypeExtensions::FromOriginalName(lower))
            return *type;
    }
    // The location is left empty here; ToDailyGoalsConfig adds it as the error passes through.
    throw MigrationError("", "", name ? "\"" + *name + "\"" : "null", "the text names no goal");
}

std::optional<pb::GoalType> GoalTypeExtensions::FromOriginalName(std::string_view name) {
    // The names come from the schema's descriptor, so a goal added there is found without a change
    // here.
    const auto* type = pb::GoalType_descriptor();
    for (int i = 0; i < type->value_count(); ++i)
        if (type->value(i)->name() == name)
            return static_cast<pb::GoalType>(type->value(i)->number());
    return std::nullopt;
}

}  // namespace Client::Scripts::React::Extensions
