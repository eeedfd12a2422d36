/*
 * Keeps a map of running traces: a start adds a name only when it is absent and a stop erases it
 * if found, so repeated or unmatched calls change nothing.
 */
#include "platform/firebase/MockupFirebasePerformance.h"

#include "engine/loop/Time.h"

namespace Orvanta::FirebasePerfomance {

void MockupFirebasePerformance::StartTrace(std::string_view traceName) {
    if (!_tracks.contains(traceName))
        _tracks.emplace(traceName, static_cast<float>(engine::Time::RealtimeSinceStartup()));
}

void MockupFirebasePerformance::StopTrace(std::string_view traceName) {
    if (auto found = _tracks.find(traceName); found != _tracks.end())
        _tracks.erase(found);
}

}  // namespace Orvanta::FirebasePerfomance
