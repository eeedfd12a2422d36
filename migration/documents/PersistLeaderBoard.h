#pragma once

#include <optional>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/documents/LeaderboardUser.h"
#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models::PersistFiles {

// The previous edition's leaderboard with its opponents ("persist-leaderBoard"). The points and the update
// time are returned as stored (whole numbers as text, quotes included).
class PersistLeaderBoard : public SpecialClass::PersistData {
  public:
    static constexpr std::string_view JsonDocument = "persist-leaderBoard";

    Text UserPoints;
    Text PreviosPoints;
    Text LastLeaderboardUpdate;  // a 64-bit time as decimal text

    // Unwrapped texts; writing one stores it between double quotes.
    Text UserRank() const;
    void SetUserRank(const Text& value);
    Text PreviosRank() const;
    void SetPreviosRank(const Text& value);
    Text UserName() const;
    void SetUserName(const Text& value);
    // A new list on each read, empty for absent or empty text or "null"; MigrationError when malformed.
    std::vector<LeaderboardUser> LeaderboardUsers() const;
    void SetLeaderboardUsers(const std::optional<std::vector<LeaderboardUser>>& value);

    static constexpr auto JsonFields() {
        using engine::json::Ignored;
        using D = PersistLeaderBoard;
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{
                                  Ignored{"UserRank"},
                                  Ignored{"PreviosRank"},
                                  Ignored{"UserName"},
                                  Ignored{"LeaderboardUsers"},
                                  LegacyField("userPoints", &D::UserPoints),
                                  LegacyField("userRank", &D::_userRank),
                                  LegacyField("previosRank", &D::_previosRank),
                                  LegacyField("previosPoints", &D::PreviosPoints),
                                  LegacyField("userName", &D::_userName),
                                  LegacyField("leaderboardUsers", &D::_leaderboardUsers),
                                  LegacyField("lastLeaderboardUpdate", &D::LastLeaderboardUpdate),
                              });
    }

  private:
    Text _userRank;
    Text _previosRank;
    Text _userName;
    Text _leaderboardUsers;
};

}  // namespace Client::Scripts::React::Models::PersistFiles
