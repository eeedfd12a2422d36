#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "Leaderboard.pb.h"
#include "engine/time/DateTime.h"
#include "google/protobuf/repeated_ptr_field.h"

namespace Client::DataManger::AppDataProvider {

// The bot's standing against the player.
enum class BotCategory { Behind = 0, Equal = 1, Ahead = 2 };

// Makes the leaderboard's generated opponents and moves them on during the day: each bot has a ceiling of
// topics, gains topics by random steps whose odds depend on its standing against the player, and is pulled up
// to a minimum share of its ceiling as the local hour passes fixed checkpoints. It keeps no bots; it works on
// the records it is given. Draws come from the App's random source, the hour from the local wall time. Main
// thread only.
//
// playerScore is a score (CalculateScore of the player's topics), compared with the bots' scores.
class BotsDataProvider {
  public:
    using Bot = com::orvanta::quintavo::LeaderBoardBotData;
    using Bots = google::protobuf::RepeatedPtrField<Bot>;

    static constexpr int MAX_BOTS = 150;

    // botCount bots (at most MAX_BOTS) with distinct ids from 1 to MAX_BOTS, moved once.
    std::vector<Bot> CreateBots(std::int32_t botCount, std::int32_t playerScore);
    void UpdateBotsProgress(std::vector<Bot>& bots, std::int32_t playerScore);
    void UpdateBotsProgress(Bots& bots, std::int32_t playerScore);
    // True when an hour has passed since lastUpdate (local time), or when a bot is below the current minimum.
    template <class Range>
    bool IsNeededMoveBots(engine::DateTime lastUpdate, const Range& bots);
    // The minimum share in percent for the current local hour; 0 before the first checkpoint.
    std::int32_t GetMinRequiredTopicsForCurrentTime();
    void UpdateBotProgress(Bot& bot, std::int32_t playerScore, std::int32_t minRequiredPercent);
    std::int32_t RollTopicProgress(std::int32_t botId, std::int32_t currentTopics, std::int32_t maxTopics,
                                   std::int32_t botScore, std::int32_t playerScore);
    std::int32_t GetTopicChangeByCategory(std::int32_t botId, std::int32_t botScore,
                                          std::int32_t playerScore);
    std::int32_t GetMaxTopicsForBot();
    std::int32_t GetRandomClassRank();

    static std::int32_t CalculateScore(std::int32_t topics);
    static com::orvanta::quintavo::RankType GetRank(std::int32_t topics);
    // The least topics a bot of that ceiling must have at that share: the ceiling of share / 100 × maxTopics,
    // in single precision.
    static std::int32_t MinTopics(std::int32_t minRequiredPercent, std::int32_t maxTopics);

  private:
    struct ClassRankChance {
        int chance;
        int lowest;
        int highest;
    };

    void SetProgressCheckpoints();

    std::map<int, int> _progressCheckpoints;
    const std::vector<std::pair<int, int>> _topicChances{{1, 16}, {2, 20}, {3, 28}, {4, 25}, {5, 11}};
    const std::vector<ClassRankChance> _classRankChances{{15, 0, 7}, {45, 8, 13}, {35, 14, 16}, {5, 17, 18}};
    const std::map<int, int> _minProgressBotsForHours{{8, 20}, {11, 40}, {16, 50}, {19, 80}};
};

template <class Range>
bool BotsDataProvider::IsNeededMoveBots(engine::DateTime lastUpdate, const Range& bots) {
    if ((engine::DateTime::Now() - lastUpdate).TotalHours() >= 1.0)
        return true;
    std::int32_t share = GetMinRequiredTopicsForCurrentTime();
    if (share == 0)
        return false;
    for (const Bot& bot : bots)
        if (bot.currenttopics() < MinTopics(share, bot.maxtopics()))
            return true;
    return false;
}

}  // namespace Client::DataManger::AppDataProvider
