/*
 * The private members hold the stored form at all times: the getters unwrap or parse it on the way
 * out, and the setters wrap or serialize on the way in.
 */
#include "migration/documents/PersistLeaderBoard.h"

#include "migration/converters/TextViews.h"
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Extensions::StringExtensions;

Text PersistLeaderBoard::UserRank() const {
    return StringExtensions::Unwrap(_userRank);
}
void PersistLeaderBoard::SetUserRank(const Text& value) {
    // The name Ann is thus held as five characters, quotes included.
    _userRank = StringExtensions::ToReactString(value);
}
Text PersistLeaderBoard::PreviosRank() const {
    return StringExtensions::Unwrap(_previosRank);
}
void PersistLeaderBoard::SetPreviosRank(const Text& value) {
    _previosRank = StringExtensions::ToReactString(value);
}
Text PersistLeaderBoard::UserName() const {
    return StringExtensions::Unwrap(_userName);
}
void PersistLeaderBoard::SetUserName(const Text& value) {
    _userName = StringExtensions::ToReactString(value);
}

std::vector<LeaderboardUser> PersistLeaderBoard::LeaderboardUsers() const {
    // The text is parsed on each call, so keep the result when looping. Changing the returned list
    // leaves the document as it was until SetLeaderboardUsers is called with it.
    return Serialization::JsonText<std::vector<LeaderboardUser>>(_leaderboardUsers,
                                                                 {JsonDocument, "leaderboardUsers"})
        .value_or(std::vector<LeaderboardUser>{});
}

void PersistLeaderBoard::SetLeaderboardUsers(const std::optional<std::vector<LeaderboardUser>>& value) {
    _leaderboardUsers = Serialization::ToJsonText(value);
}

}  // namespace Client::Scripts::React::Models::PersistFiles
