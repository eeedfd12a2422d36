/*
 * Checks that the language stored in the preferences reaches the published start-up parameters,
 * using the real provider and a default RemoteInfo.
 */
#include "app/loading/SetupStartupParametersLoadingStage.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"

namespace Client::Loading {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;

using SetupStartupParametersLoadingStageTest = engine::testing::AppFixture;

TEST_F(SetupStartupParametersLoadingStageTest, PublishesTheGameLanguage) {
    // Stored before the load, because the stage reads the language once and publishes that value;
    // a later change would not reach the provider.
    engine::PlayerPrefs::SetInt("lang", static_cast<int>(SystemLanguageOrvanta::Polish));
    auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
    SetupStartupParametersLoadingStage stage(provider, std::make_shared<RemoteConfig::RemoteInfo>());

    EXPECT_TRUE(stage.LoadAsync({}).IsCompletedSuccessfully());
    EXPECT_EQ(provider->Parameters().CurrentLanguage, SystemLanguageOrvanta::Polish);
}

}  // namespace
}  // namespace Client::Loading
