/*
 * Holds the gate's callback until a test answers it, once per request.
 */
#include "platform/consent/testing/ScriptedGdprPlatform.h"

#include <gtest/gtest.h>

#include <utility>

namespace Orvanta::Legal::testing {

void ScriptedGdprPlatform::RequestToCheckShouldShowGDPR(std::function<void(bool)> result) {
    _pending = std::move(result);
}

void ScriptedGdprPlatform::Answer(bool shouldShow) {
    ASSERT_TRUE(_pending) << "the gate was not asked";
    // The callback is cleared before it runs, so it may ask again.
    std::exchange(_pending, nullptr)(shouldShow);
}

}  // namespace Orvanta::Legal::testing
