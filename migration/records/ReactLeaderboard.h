/*
 * Holds the player's own standing, the earlier standing and the list of users as one stored
 * record. Its field list is joined to that of the persisted-state base, so the marker is read and
 * written with the rest.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <tuple>
#include <vector>

#include "migration/documents/LeaderboardUser.h"
#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models {

// The previous edition's leaderboard state.
struct ReactLeaderboard : SpecialClass::PersistData {
    std::int32_t UserPoints = 0;
    // Ranks are text and may be absent, while points are numbers whose 0 can also mean that no
    // value was stored.
    Serialization::Text UserRank;
    // The spelling "previos" is also that of the JSON key; a respelled key would no longer match
    // stored documents, and the member would keep its default.
    Serialization::Text PreviosRank;
    std::int32_t PreviosPoints = 0;
    Serialization::Text UserName;
    std::optional<std::vector<PersistFiles::LeaderboardUser>> LeaderboardUsers;
    // Absent until a value is read, so a missing time is not mistaken for 0; 64 bits wide, unlike
    // the points.
    std::optional<std::int64_t> LastLeaderboardUpdate;

    static constexpr auto JsonFields() {
        using Serialization::LegacyField;
        using R = ReactLeaderboard;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  LegacyField("userPoints", &R::UserPoints),
                                  LegacyField("userRank", &R::UserRank),
                                  LegacyField("previosRank", &R::PreviosRank),
                                  LegacyField("previosPoints", &R::PreviosPoints),
                                  LegacyField("userName", &R::UserName),
                                  LegacyField("leaderboardUsers", &R::LeaderboardUsers),
                                  LegacyField("lastLeaderboardUpdate", &R::LastLeaderboardUpdate),
                              });
    }
};

}  // namespace Client::Scripts::React::Models
