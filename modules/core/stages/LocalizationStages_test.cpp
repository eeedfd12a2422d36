#include "modules/core/stages/LocalizationStages.h"

#include <gtest/gtest.h>

#include "engine/testing/AppFixture.h"
#include "ui/localization/LocalizationManager.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::Localizations::LocalizationManager;
using Orvanta::Localizations::SystemLanguageOrvanta;

using LocalizationStagesTest = engine::testing::AppFixture;

TEST_F(LocalizationStagesTest, TheStartStageLoadsTheStartUpLanguageWithoutWaiting) {
    auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
    Orvanta::Core::Loading::StartupParameters parameters;
    parameters.CurrentLanguage = SystemLanguageOrvanta::German;
    provider->SetParameters(std::move(parameters));
    InitializeLocalizationLoadingStage stage(provider);

    auto task = stage.LoadAsync({});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_TRUE(LocalizationManager::IsLoaded());
}

TEST_F(LocalizationStagesTest, WhenTheLanguageIsLoadedTheWaitCompletesOneUpdateStepAfterItStarts) {
    LocalizationManager::Initialize(SystemLanguageOrvanta::English, true).GetResult();
    WaitForLocalizationLoadingLoadingStage stage;

    auto task = stage.LoadAsync({});
    EXPECT_FALSE(task.IsCompleted()) << "the first check is at the next update step";
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(LocalizationStagesTest, TheWaitHoldsUntilTheLanguageIsLoadedWithNoTimeOfItsOwn) {
    WaitForLocalizationLoadingLoadingStage stage;
    auto task = stage.LoadAsync({});
    Steps(600, 1.0f);  // ten minutes
    EXPECT_FALSE(task.IsCompleted());

    LocalizationManager::Initialize(SystemLanguageOrvanta::English, true).GetResult();
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(LocalizationStagesTest, ACancelledTokenEndsTheWaitAsCancelled) {
    engine::CancellationTokenSource cancel;
    WaitForLocalizationLoadingLoadingStage stage;
    auto task = stage.LoadAsync(cancel.Token());
    cancel.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

}  // namespace
}  // namespace OrvantaModules::Loading
