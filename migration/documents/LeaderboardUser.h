/*
 * Describes a leaderboard opponent and the class the opponent holds as plain records without
 * behaviour. JsonFields ties the members to their JSON keys, and the class record sits inside the
 * opponent as an optional part.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>

#include "migration/converters/LegacyValueConverter.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::LegacyField;
using Serialization::Text;

// A class: a rank with its badge.
struct ClassData {
    Text Name;
    Text LocalizedName;
    // The numbers start at 0, so a record that nothing was read into still has defined values.
    std::int32_t Quizzes = 0;
    Text Letter;
    std::int32_t Icon = 0;
    std::int32_t IconBW = 0;  // black-and-white icon
    Text Color;
    std::int32_t IconLarge = 0;
    std::int32_t TotalQuizzes = 0;
    Text State;

    // A member added to the record also needs an entry here, or it has no JSON key.
    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("name", &ClassData::Name),
            LegacyField("localizedName", &ClassData::LocalizedName),
            LegacyField("quizzes", &ClassData::Quizzes),
            LegacyField("letter", &ClassData::Letter),
            LegacyField("icon", &ClassData::Icon),
            LegacyField("iconBW", &ClassData::IconBW),
            LegacyField("color", &ClassData::Color),
            LegacyField("iconLarge", &ClassData::IconLarge),
            LegacyField("totalQuizzes", &ClassData::TotalQuizzes),
            LegacyField("state", &ClassData::State),
        };
    }
};

// One leaderboard opponent.
struct LeaderboardUser {
    Text Name;
    std::int32_t Points = 0;
    std::int32_t MaxLevel = 0;
    // The member bears the name of its type, so the type is written with its namespace. An empty
    // optional is an opponent without a class.
    std::optional<PersistFiles::ClassData> ClassData;

    static constexpr auto JsonFields() {
        return std::tuple{
            LegacyField("name", &LeaderboardUser::Name),
            LegacyField("points", &LeaderboardUser::Points),
            LegacyField("maxLevel", &LeaderboardUser::MaxLevel),
            LegacyField("classData", &LeaderboardUser::ClassData),
        };
    }
};

}  // namespace Client::Scripts::React::Models::PersistFiles
