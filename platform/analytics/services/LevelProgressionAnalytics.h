#pragma once

namespace Orvanta::Analytics::Services {

// The analytics events of level start, end and result screens. The events come with the analytics platforms; until then this is the
// service the container makes for the game to depend on.
class LevelProgressionAnalytics {};

}  // namespace Orvanta::Analytics::Services
