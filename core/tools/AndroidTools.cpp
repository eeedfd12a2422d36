/*
 * Reads the current activity on the first call and stores it in the service state, so later calls
 * return a reference to that same value.
 */
#include "core/tools/AndroidTools.h"

#include <optional>

#include "core/tools/PersistentService.h"

namespace Orvanta::Core::Tools {
namespace {

struct AndroidToolsState {
    std::optional<sdks::plugins::Activity> activity;
};

}  // namespace

const sdks::plugins::Activity& AndroidTools::Activity() {
    auto& activity = ServiceState<AndroidToolsState>().activity;
    if (!activity)
        activity = sdks::plugins::CurrentActivity();
    return *activity;
}

}  // namespace Orvanta::Core::Tools
