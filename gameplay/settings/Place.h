#pragma once

namespace Client::Scripts::Data {

// The screen from which the settings window (or the leaderboard) is opened.
enum class Place {
    MenuWindow = 0,
    GameWindow = 1,
    DailyChallengeWindow = 2,
    Quiz = 3,
    Leaderboard = 4,
    LeaderboardInGameplayFlow = 5,
    Daily = 6,
    KnowledgeClasses = 7,
};

}  // namespace Client::Scripts::Data
