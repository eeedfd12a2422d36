#pragma once

namespace Orvanta::Analytics::Services {

// The analytics events of in-game values gained, spent or converted. The events come with the analytics platforms; until then this is the
// service the container makes for the game to depend on.
class GameEconomyAnalytics {};

}  // namespace Orvanta::Analytics::Services
