#include "ui/localization/LocalizationManager.h"

#include <gtest/gtest.h>

#include "core/tools/KeyTranslation.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Localizations {
namespace {

using LocalizationManagerTest = engine::testing::AppFixture;

TEST_F(LocalizationManagerTest, InitializeLoadsAndStandsBehindTheKeyTranslation) {
    EXPECT_FALSE(LocalizationManager::IsLoaded());
    auto loading = LocalizationManager::Initialize(SystemLanguageOrvanta::English, true);
    EXPECT_TRUE(loading.GetResult());
    EXPECT_TRUE(LocalizationManager::IsLoaded());
    EXPECT_EQ(Core::Tools::KeyTranslation::TranslateKey("play_button", false), "play_button");
    EXPECT_EQ(Core::Tools::KeyTranslation::TranslateKey("play_button", true), "");
    EXPECT_EQ(LocalizationManager::TranslateKey("", false), "");
}

TEST(LocalizationManagerLifetime, TheTranslatorIsRemovedWhenTheAppEnds) {
    {
        engine::App app;
        LocalizationManager::Initialize(SystemLanguageOrvanta::English, true).GetResult();
    }
    EXPECT_EQ(Core::Tools::KeyTranslation::TranslateKey("key", false), "key");  // no dangling translator
}

}  // namespace
}  // namespace Orvanta::Localizations
