/*
 * Describes a daily-goals document as two records whose JsonFields tables pair each JSON key with
 * the member that holds it. The outer record holds the goals in a dictionary that
 * OrderedObjectConverter reads and writes, and each entry is mapped by the goal record's own
 * table. The quoted keys are the document format, so they must stay as they are even if a member
 * is renamed.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>

#include "core/tools/OrderedDictionary.h"
#include "engine/json/JsonRecord.h"
#include "model/records/OrderedObjectConverter.h"
#include "model/records/ReactThemeLevel.h"

namespace Client::Scripts::React::ServerResponses {

// One goal of a daily-goals document: its name and its targets per difficulty.
struct ServerResponseDailyGoal {
    // Comes from the goal's own "key" member and is independent of its dictionary key: the entry
    // "b" may hold key 8.
    std::int64_t Key = 0;
    std::optional<std::string> Goal;
    std::int32_t Easy = 0;
    std::int32_t Medium = 0;
    std::int32_t Hard = 0;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        // Goal names its converter explicitly, since the key and the member pointer alone do not
        // tell which one to use.
        return std::tuple{
            Field{"key", &ServerResponseDailyGoal::Key},
            Field<ServerResponseDailyGoal, std::optional<std::string>, Scripts::Data::Levels::OptionalTextConverter>{
                "goal", &ServerResponseDailyGoal::Goal},
            Field{"easy", &ServerResponseDailyGoal::Easy},
            Field{"medium", &ServerResponseDailyGoal::Medium},
            Field{"hard", &ServerResponseDailyGoal::Hard},
        };
    }
};

// Daily-goals content in JSON form; the goals keyed by their id text, in document order.
struct ServerResponseDailyGoalsData {
    using GoalMap = Orvanta::Core::Tools::OrderedDictionary<std::string, ServerResponseDailyGoal>;

    std::int64_t Key = 0;
    std::int64_t LastUpdate = 0;  // Unix time in milliseconds
    std::int32_t Priority = 0;
    // A null "goals" gives an empty dictionary, while an array or a number throws. An error inside
    // an entry is rethrown with its id in front, as in: member "b": ...
    GoalMap Goals;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{
            Field{"key", &ServerResponseDailyGoalsData::Key},
            Field{"lastupdate", &ServerResponseDailyGoalsData::LastUpdate},
            Field{"prior", &ServerResponseDailyGoalsData::Priority},
            Field<ServerResponseDailyGoalsData, GoalMap, OrderedObjectConverter>{
                "goals", &ServerResponseDailyGoalsData::Goals},
        };
    }
};

}  // namespace Client::Scripts::React::ServerResponses
