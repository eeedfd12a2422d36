#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <tuple>
#include <utility>

#include "Leaderboard.pb.h"
#include "Quizzes.pb.h"
#include "engine/time/DateTime.h"
#include "migration/records/ReactLeaderboard.h"
#include "migration/storage/IAsyncLocalStorage.h"
#include "model/SystemLanguageOrvanta.h"

namespace Client::Scripts::React::Providers::Migrations {

// The previous edition's leaderboard of a language as the current leaderboard progress, one generated
// opponent per legacy user.
class MigrationLeaderboardProvider {
  public:
    using Dependencies = std::tuple<Data::IAsyncLocalStorage>;
    // The progress and the player's name (absent when the board gives none).
    using Result = std::pair<com::orvanta::quintavo::LeaderBoardDataProgress, std::optional<std::string>>;

    // Opponents' ids are drawn from 1 to this without repeats; further opponents take the ids above it.
    static constexpr std::int32_t MaxBotId = 150;

    explicit MigrationLeaderboardProvider(std::shared_ptr<Data::IAsyncLocalStorage> localStorage);

    engine::Task<Result> GetLeaderboardDataAsync(Enums::TypeReactFolder folder,
                                                 Orvanta::Localizations::SystemLanguageOrvanta language,
                                                 std::int32_t currentThemes);
    // Backup: the language's leaderboard backup; Persist: "persist-leaderBoard"; absent otherwise.
    engine::Task<std::optional<Models::ReactLeaderboard>> GetLeaderboardFile(
        Enums::TypeReactFolder folder, Orvanta::Localizations::SystemLanguageOrvanta language);
    // An absent board gives an empty progress for the player and no name.
    Result SyncLeaderboardData(const std::optional<Models::ReactLeaderboard>& file,
                               std::int32_t currentThemes);

    // Milliseconds since 1970 as local time; the smallest date for none.
    static engine::DateTime UnixTimeStampToDateTime(std::optional<std::int64_t> milliseconds);
    static std::int32_t GetCurrentTopicFromPoints(std::int32_t points);
    com::orvanta::quintavo::ClassType GetClassesRankBots(std::int32_t currentQuiz) const;

  private:
    std::map<std::int32_t, com::orvanta::quintavo::ClassType> _classTypeToQuizMap;
    std::shared_ptr<Data::IAsyncLocalStorage> _localStorage;
    std::mt19937 _random{std::random_device{}()};
};

}  // namespace Client::Scripts::React::Providers::Migrations
