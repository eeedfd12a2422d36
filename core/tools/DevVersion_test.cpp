/*
 * Checks where the version text comes from by changing the platform's build number between calls,
 * which tells a kept value from a fresh read.
 */
#include "core/tools/DevVersion.h"

#include <gtest/gtest.h>

#include "core/tools/testing/DeviceFixture.h"
#include "engine/object/GameObject.h"

namespace Orvanta::Core::Tools {
namespace {

using DevVersionTest = testing::DeviceFixture;

TEST_F(DevVersionTest, TheScenesTextElseTheInstalledBuildNumber) {
    app->GetPlatform().application.buildNumber = 4021;
    auto& fromBuild = engine::GameObject::Create("Build").AddComponent<DevVersion>();
    EXPECT_EQ(fromBuild.Version(), "4021");
    app->GetPlatform().application.buildNumber = 4022;
    EXPECT_EQ(fromBuild.Version(), "4021") << "read once";

    auto& fromScene = engine::GameObject::Create("Scene").AddComponent<DevVersion>("1.4.2-dev");
    EXPECT_EQ(fromScene.Version(), "1.4.2-dev");
    // The static call keeps nothing, so it sees the new number while fromBuild still answers
    // "4021".
    EXPECT_EQ(DevVersion::GetBuildNumber(), "4022");
}

}  // namespace
}  // namespace Orvanta::Core::Tools
