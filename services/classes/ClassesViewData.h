#pragma once

#include <cstdint>
#include <string>

#include "Quizzes.pb.h"
#include "engine/math/Color.h"
#include "model/leaderboard/LeaderboardPlayerData.h"

namespace Client::Scripts::DataManger::Services {

using ClassesIconData = com::orvanta::quintavo::ClassesIconData;

// A card of the classes window.
struct ClassesInfo {
    std::string Name;
    com::orvanta::quintavo::ClassType Type = com::orvanta::quintavo::CLASS_J;
    com::orvanta::quintavo::ClassState State = com::orvanta::quintavo::IsBlocked;
    // The locked emblem and colour for a locked class.
    ClassesIconData Icon;
    std::int32_t TargetValue = 0;
    std::int32_t MaxValue = 0;
};

// The progress pop-up after a quiz; no pop-up opens while Title is empty.
struct ClassesProgressInfoData {
    std::string Title;
    ClassesIconData CurrentClass;
    ClassesIconData NextClass;
    std::int32_t CurrentProgress = 0;
    std::int32_t MaxProgress = 0;
};

// The menu's class badge.
struct BadgeInfoData {
    ClassesIconData IconData;
    std::string Title;
    // A class was gained since the badge last showed it.
    bool IsNeedShowTooltip = false;
};

// The congratulation pop-up's content.
struct CongratulationViewData {
    std::string NameClass;
    std::string Description;
    std::string Icon;
    engine::Color AdditionalColor;
};

// The share of a bar at count of max: count / max, or, with no positive max, full once the count reached it.
inline float ProgressShare(std::int32_t count, std::int32_t max) {
    if (max <= 0)
        return count >= max ? 1.0f : 0.0f;
    return static_cast<float>(count) / static_cast<float>(max);
}

}  // namespace Client::Scripts::DataManger::Services
