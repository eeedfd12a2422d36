#pragma once

namespace Orvanta::Analytics::Services {

// The analytics events of tutorial steps and the game-end milestones of new players. The events come with the
// analytics platforms; until then this is the service the container makes for the game to depend on.
class OnboardingAnalytics {};

}  // namespace Orvanta::Analytics::Services
