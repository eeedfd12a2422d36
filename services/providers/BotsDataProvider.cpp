/*
 * Makes up bot players and moves their topic counts forward, by the hour of the day and by random
 * rolls that depend on how a bot's score compares with the player's. Creation draws an id, a topic
 * ceiling and a class rank for each bot and then runs the same update that later calls use. Score
 * and rank are worked out from the topic count on each update and are not drawn separately.
 */
#include "services/providers/BotsDataProvider.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/random/Random.h"

namespace Client::DataManger::AppDataProvider {

using com::orvanta::quintavo::RankType;

// A count above MAX_BOTS gives MAX_BOTS bots, and zero or less gives none. Ids are unique within
// one call because they are dealt from a shuffled list of 1 to MAX_BOTS.
std::vector<BotsDataProvider::Bot> BotsDataProvider::CreateBots(std::int32_t botCount,
                                                                std::int32_t playerScore) {
    std::vector<int> ids(MAX_BOTS);
    std::iota(ids.begin(), ids.end(), 1);
    // Swaps a random entry of the first n into the last of those places, then shrinks the range by
    // one. The upper bound of Range is exclusive, so k stays a valid index.
    for (int n = MAX_BOTS; n > 1;) {
        int k = engine::Random::Range(0, n);
        --n;
        std::swap(ids[n], ids[k]);
    }
    std::vector<Bot> bots;
    for (int i = 0; i < std::min<int>(botCount, MAX_BOTS); ++i) {
        Bot bot;
        bot.set_id(ids[i]);
        bot.set_maxtopics(GetMaxTopicsForBot());
        bot.set_classrank(GetRandomClassRank());
        bots.push_back(std::move(bot));
    }
    UpdateBotsProgress(bots, playerScore);
    return bots;
}

void BotsDataProvider::UpdateBotsProgress(std::vector<Bot>& bots, std::int32_t playerScore) {
    // Read once before the loop, so all bots of one update are measured against the same hour.
    std::int32_t share = GetMinRequiredTopicsForCurrentTime();
    for (Bot& bot : bots)
        UpdateBotProgress(bot, playerScore, share);
}

void BotsDataProvider::UpdateBotsProgress(Bots& bots, std::int32_t playerScore) {
    std::int32_t share = GetMinRequiredTopicsForCurrentTime();
    for (Bot& bot : bots)
        UpdateBotProgress(bot, playerScore, share);
}

std::int32_t BotsDataProvider::GetMinRequiredTopicsForCurrentTime() {
    if (_progressCheckpoints.empty())
        SetProgressCheckpoints();
    int hour = engine::DateTime::Now().Hour();
    // Finds the first checkpoint after the hour; the one before it is in force. With checkpoints
    // at 8 and 12, ten o'clock uses the one at 8, and seven o'clock gives 0.
    auto after = _progressCheckpoints.upper_bound(hour);
    return after == _progressCheckpoints.begin() ? 0 : std::prev(after)->second;
}

// Rounds up, so 30 percent of 7 topics, which is 2.1, requires 3.
std::int32_t BotsDataProvider::MinTopics(std::int32_t minRequiredPercent, std::int32_t maxTopics) {
    return static_cast<std::int32_t>(
        std::ceil(static_cast<float>(minRequiredPercent) / 100.0f * static_cast<float>(maxTopics)));
}

void BotsDataProvider::UpdateBotProgress(Bot& bot, std::int32_t playerScore,
                                         std::int32_t minRequiredPercent) {
    // A bot at its ceiling gains no more topics, but its score and rank are still set below.
    if (bot.currenttopics() < bot.maxtopics()) {
        std::int32_t minimum = MinTopics(minRequiredPercent, bot.maxtopics());
        // A bot behind the hour's minimum is lifted exactly to it and gets no roll in this update.
        // The roll uses the score from the previous update, since the new one is set only
        // afterwards.
        if (bot.currenttopics() < minimum)
            bot.set_currenttopics(minimum);
        else
            bot.set_currenttopics(
                RollTopicProgress(bot.id(), bot.currenttopics(), bot.maxtopics(), bot.score(), playerScore));
    }
    bot.set_score(CalculateScore(bot.currenttopics()));
    bot.set_rank(GetRank(bot.currenttopics()));
}

std::int32_t BotsDataProvider::RollTopicProgress(std::int32_t botId, std::int32_t currentTopics,
                                                 std::int32_t maxTopics, std::int32_t botScore,
                                                 std::int32_t playerScore) {
    // The ceiling cuts the gain: a bot with 4 of 5 topics that rolls 2 ends at 5.
    return std::clamp(currentTopics + GetTopicChangeByCategory(botId, botScore, playerScore), 0, maxTopics);
}

std::int32_t BotsDataProvider::GetTopicChangeByCategory(std::int32_t, std::int32_t botScore,
                                                        std::int32_t playerScore) {
    BotCategory category = botScore < playerScore    ? BotCategory::Behind
                           : botScore == playerScore ? BotCategory::Equal
                                                     : BotCategory::Ahead;
    // Below the first threshold two topics, below the second one, else none.
    static constexpr float kThresholds[3][2] = {{25, 70}, {20, 70}, {5, 55}};
    // The category's number picks the row, so the enum and the table must keep the same order. For
    // a bot behind the player, a draw of 10 gives two topics, 30 gives one and 80 none.
    const float* thresholds = kThresholds[static_cast<int>(category)];
    float r = engine::Random::Value() * 100;
    return r < thresholds[0] ? 2 : r < thresholds[1] ? 1 : 0;
}

// Adds up the chances until the sum reaches the draw. With chances of 20 and 50, a draw of 60
// passes 20 and stops at 70, so the second ceiling is taken. The last ceiling covers draws beyond
// the total, so the list must not be empty.
std::int32_t BotsDataProvider::GetMaxTopicsForBot() {
    float r = engine::Random::Value() * 100;
    int sum = 0;
    for (const auto& [ceiling, chance] : _topicChances) {
        sum += chance;
        if (r <= static_cast<float>(sum))
            return ceiling;
    }
    return _topicChances.back().first;
}

std::int32_t BotsDataProvider::GetRandomClassRank() {
    float r = engine::Random::Value() * 100;
    int sum = 0;
    for (const ClassRankChance& entry : _classRankChances) {
        sum += entry.chance;
        // The chance picks a band of ranks, and a second draw picks evenly within it; the added 1
        // makes the highest rank reachable.
        if (r < static_cast<float>(sum))
            return engine::Random::Range(entry.lowest, entry.highest + 1);
    }
    // Only a draw of exactly 1 gets here: the last entry, never a rank beyond the ladder.
    const ClassRankChance& last = _classRankChances.back();
    return engine::Random::Range(last.lowest, last.highest + 1);
}

void BotsDataProvider::SetProgressCheckpoints() {
    _progressCheckpoints = _minProgressBotsForHours;
}

std::int32_t BotsDataProvider::CalculateScore(std::int32_t topics) {
    if (topics <= 0)
        return 0;
    if (topics == 1)
        return 100;
    if (topics == 2)
        return 200;
    if (topics == 3)
        return 400;
    // Continues from the 400 points for three topics in steps of 500: four topics give 900, five
    // give 1400.
    return 500 * topics - 1100;
}

RankType BotsDataProvider::GetRank(std::int32_t topics) {
    if (topics <= 2)
        return com::orvanta::quintavo::RANG_BRONZE;
    if (topics == 3)
        return com::orvanta::quintavo::RANG_SILVER;
    return com::orvanta::quintavo::RANG_GOLD;
}

}  // namespace Client::DataManger::AppDataProvider
