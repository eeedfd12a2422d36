/*
 * Answers platform queries from plain fields read at each call, so a test can change a fact
 * midway.
 */
#pragma once

#include <string>

#include "ads/engine/IGetPlatformProvider.h"

namespace Orvanta::AdsEngine::testing {

// An Android phone whose facts a test sets.
struct TestPlatformProvider : IGetPlatformProvider {
    bool ios = false;
    bool editor = false;
    bool testBuild = false;
    std::string platformId;

    // The name and IsIOS come from the same flag and so can't disagree.
    std::string GetPlatform() override { return ios ? "ios" : "android"; }
    bool IsIOS() override { return ios; }
    bool IsEditor() override { return editor; }
    bool IsRTDev() override { return testBuild; }
    std::string GetPlatformId() override { return platformId; }
};

}  // namespace Orvanta::AdsEngine::testing
