/*
 * Installs the module into a real container and checks what can be resolved from it, including
 * when the keys asset is missing. A second test reads the packaged backfill keys from the
 * resources folder.
 */
#include "ads/engine/module/AdsEngineModule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ads/base/IFacadePlatform.h"
#include "ads/engine/admob/AdmobBackfillAdUnit.h"
#include "ads/engine/facade/AdsPlatformFacade.h"
#include "ads/engine/services/TimedAdsDisableService.h"
#include "ads/engine/testing/AdsEngineFixture.h"
#include "core/loader/ILoadingStage.h"
#include "data/providers/DM.h"
#include "engine/di/Container.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace Orvanta::AdsEngine::Module {
namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class AdsEngineModuleTest : public testing::AdsEngineFixture {};

TEST_F(AdsEngineModuleTest, TheModuleGivesTheControllerTheFacadeThePauseAndTheStages) {
    Core::DataManager::DM::Initialize();
    engine::Resources::SetRoot("resources");
    auto config = std::make_shared<AdsEngineModuleConfig>();
    // No asset has this name, so the keys come back null. The error must be logged and the
    // installation must still finish, with the facade built without keys.
    config->ApplovinKeysAsset = "NoSuchKeys";
    engine::di::ContainerBuilder builder;
    // The capture has to exist before Install, which is where the keys are loaded and the error is
    // written.
    engine::ScopedLogCapture log;
    config->GetModuleInstaller()->Install(builder);
    EXPECT_TRUE(log->Contains("\"NoSuchKeys\" is missing"));
    auto container = builder.Build();

    auto platforms = container->ResolveAll<Ads::Base::IFacadePlatform>();
    ASSERT_EQ(platforms.size(), 1u);
    EXPECT_NE(std::dynamic_pointer_cast<AdsPlatformFacade>(platforms[0]), nullptr);
    // The pause is resolved through the interface the rest of the program uses, then checked for
    // its real type.
    EXPECT_NE(std::dynamic_pointer_cast<TimedAdsDisableService>(container->Resolve<Ads::IAdsDisableService>()),
              nullptr);
    std::vector<int> priorities;
    for (const auto& stage : container->ResolveAll<Modules::Base::ILoadingStage>())
        priorities.push_back(stage->Priority());
    // The comparison includes the order in which the container returns the stages, so registering
    // them the other way round can break it.
    EXPECT_EQ(priorities, (std::vector<int>{1099, 200}));
}

TEST_F(AdsEngineModuleTest, ThePackagedBackfillKeysNameTheStandInsAdUnits) {
    engine::Resources::SetRoot("resources");
    // The asset types are registered before the load so that the packaged file can be turned into
    // its key object.
    AdsEngineModuleConfig::RegisterAssetType();
    auto keys = AdmobBackfillAdUnit::LoadPackagedKeys();
    ASSERT_NE(keys, nullptr);
    EXPECT_EQ(keys->InterHigh(), "standin-backfill-high");
    EXPECT_EQ(keys->InterLow(), "standin-backfill-low");
}

}  // namespace
}  // namespace Orvanta::AdsEngine::Module
