/*
 * Runs the first server stage directly and reads the host list back from the static
 * ServerProvider.
 */
#include "modules/core/stages/ServerStages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/providers/ServerProvider.h"
#include "engine/testing/AppFixture.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::Core::DataManager::Provider::ServerProvider;

using ServerStagesTest = engine::testing::AppFixture;

TEST_F(ServerStagesTest, TheDefaultServiceTakesTheConfiguredHostsEvenWhenThereAreNone) {
    // The stored hosts outlive each pass of the loop, so the second case also shows that a later
    // run replaces an earlier list.
    const std::vector<std::vector<std::string>> cases = {{}, {"https://a.example/", "https://b.example/"}};
    for (const auto& hosts : cases) {
        auto config = std::make_shared<::Modules::Core::CoreConfig>();
        config->ServerDefaultUrls = hosts;
        InitializeServerProviderLoadingStage stage(config);

        // The stage does not suspend, so its task is complete without a frame step.
        EXPECT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
        EXPECT_EQ(ServerProvider::GetDatabaseHosts(ServerProvider::DEFAULT_SERVICE_ID), hosts);
    }
}

}  // namespace
}  // namespace OrvantaModules::Loading
