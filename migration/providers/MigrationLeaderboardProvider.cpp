#include "migration/providers/MigrationLeaderboardProvider.h"

#include <array>
#include <set>

#include "gametools/EnumExtensions.h"
#include "migration/documents/PersistLeaderBoard.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/records/Backups.h"
#include "migration/storage/ReactConstants.h"
#include "model/leaderboard/LeaderboardTime.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Providers::Migrations {

namespace {

using com::orvanta::quintavo::ClassType;
using Enums::TypeReactFolder;

constexpr std::array<std::int32_t, 3> TopicThresholds{100, 100, 200};
constexpr std::int32_t PointsPerFurtherTopic = 500;

}  // namespace

MigrationLeaderboardProvider::MigrationLeaderboardProvider(
    std::shared_ptr<Data::IAsyncLocalStorage> localStorage)
    : _localStorage(std::move(localStorage)) {
    const std::array<std::pair<std::int32_t, ClassType>, 19> table{{
        {1, com::orvanta::quintavo::CLASS_J},
        {2, com::orvanta::quintavo::CLASS_I},
        {3, com::orvanta::quintavo::CLASS_H},
        {4, com::orvanta::quintavo::CLASS_G},
        {5, com::orvanta::quintavo::CLASS_F},
        {6, com::orvanta::quintavo::CLASS_E},
        {7, com::orvanta::quintavo::CLASS_D},
        {8, com::orvanta::quintavo::CLASS_C},
        {9, com::orvanta::quintavo::CLASS_B},
        {10, com::orvanta::quintavo::CLASS_A},
        {12, com::orvanta::quintavo::CLASS_CANDIDATE_EXPERT},
        {14, com::orvanta::quintavo::CLASS_EXPERT},
        {16, com::orvanta::quintavo::CLASS_SENIOR_EXPERT},
        {18, com::orvanta::quintavo::CLASS_CANDIDATE_MASTER},
        {20, com::orvanta::quintavo::CLASS_MASTER},
        {22, com::orvanta::quintavo::CLASS_SENIOR_MASTER},
        {24, com::orvanta::quintavo::CLASS_CANDIDATE_MAGISTER},
        {26, com::orvanta::quintavo::CLASS_MAGISTER},
        {28, com::orvanta::quintavo::CLASS_SENIOR_MAGISTER},
    }};
    for (const auto& [quizzes, type] : table)
        _classTypeToQuizMap.emplace(quizzes, type);
}

engine::Task<MigrationLeaderboardProvider::Result> MigrationLeaderboardProvider::GetLeaderboardDataAsync(
    TypeReactFolder folder, Orvanta::Localizations::SystemLanguageOrvanta language,
    std::int32_t currentThemes) {
    engine::Task<std::optional<Models::ReactLeaderboard>> loading = GetLeaderboardFile(folder, language);
    const std::optional<Models::ReactLeaderboard> file = co_await loading;
    co_return SyncLeaderboardData(file, currentThemes);
}

engine::Task<std::optional<Models::ReactLeaderboard>> MigrationLeaderboardProvider::GetLeaderboardFile(
    TypeReactFolder folder, Orvanta::Localizations::SystemLanguageOrvanta language) {
    if (folder == TypeReactFolder::Backup) {
        const std::string file = Orvanta::Localizations::AppLocalization::GetLanguageString(language) + "/" +
                                 ReactConstants::Backups::BackupLeaderboard();
        engine::Task<std::optional<Data::Backups::BackupLeaderboard>> loading =
            _localStorage->LoadAsync<Data::Backups::BackupLeaderboard>(folder, file);
        std::optional<Data::Backups::BackupLeaderboard> backup = co_await loading;
        co_return backup ? std::move(backup->LeaderBoard) : std::nullopt;
    }
    if (folder == TypeReactFolder::Persist) {
        engine::Task<std::optional<Models::PersistFiles::PersistLeaderBoard>> loading =
            _localStorage->LoadAsync<Models::PersistFiles::PersistLeaderBoard>(
                folder, ReactConstants::Persists::REACT_LEADERBOARD);
        const std::optional<Models::PersistFiles::PersistLeaderBoard> document = co_await loading;
        if (document)
            co_return Extensions::ReactJsonExtensions::ToReactLeaderboard(*document);
    }
    co_return std::nullopt;
}

MigrationLeaderboardProvider::Result MigrationLeaderboardProvider::SyncLeaderboardData(
    const std::optional<Models::ReactLeaderboard>& file, std::int32_t currentThemes) {
    com::orvanta::quintavo::LeaderBoardDataProgress progress;
    auto& user = *progress.mutable_user();
    if (!file)
        return {progress, std::nullopt};
    com::orvanta::quintavo::SetLastUpdateLocal(progress,
                                               UnixTimeStampToDateTime(file->LastLeaderboardUpdate));
    user.set_score(file->UserPoints);
    user.set_rank(Client::Tools::Extensions::GetRankByTopics(currentThemes));
    user.set_currenttopics(currentThemes);
    if (file->LeaderboardUsers) {
        std::set<std::int32_t> taken;
        std::uniform_int_distribution<std::int32_t> draw(1, MaxBotId);
        std::int32_t nextAbove = MaxBotId;
        for (const auto& legacy : *file->LeaderboardUsers) {
            std::int32_t id = 0;
            if (taken.size() < static_cast<size_t>(MaxBotId)) {
                do
                    id = draw(_random);
                while (taken.contains(id));
            } else {
                id = ++nextAbove;
            }
            taken.insert(id);
            const std::int32_t topics = GetCurrentTopicFromPoints(legacy.Points);
            auto& bot = *progress.add_bots();
            bot.set_id(id);
            bot.set_maxtopics(legacy.MaxLevel);
            bot.set_currenttopics(topics);
            bot.set_rank(Client::Tools::Extensions::GetRankByTopics(topics));
            bot.set_score(legacy.Points);
            bot.set_classrank(GetClassesRankBots(legacy.ClassData ? legacy.ClassData->Quizzes : 0));
        }
    }
    return {progress, file->UserName};
}

engine::DateTime MigrationLeaderboardProvider::UnixTimeStampToDateTime(
    std::optional<std::int64_t> milliseconds) {
    if (!milliseconds)
        return engine::DateTime::MinValue;
    const engine::DateTime local = engine::DateTime::FromUnixTimeMilliseconds(*milliseconds).ToLocalTime();
    return engine::DateTime::SpecifyKind(local, engine::DateTimeKind::Unspecified);
}

std::int32_t MigrationLeaderboardProvider::GetCurrentTopicFromPoints(std::int32_t points) {
    std::int32_t topics = 0;
    for (const std::int32_t threshold : TopicThresholds) {
        if (points < threshold)
            break;
        points -= threshold;
        ++topics;
    }
    if (points > 0)
        topics += points / PointsPerFurtherTopic;
    return topics;
}

ClassType MigrationLeaderboardProvider::GetClassesRankBots(std::int32_t currentQuiz) const {
    const auto found = _classTypeToQuizMap.find(currentQuiz);
    return found == _classTypeToQuizMap.end() ? com::orvanta::quintavo::CLASS_J : found->second;
}

}  // namespace Client::Scripts::React::Providers::Migrations
