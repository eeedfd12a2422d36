/*
 * Checks the start and the wait of the localisation, first each alone and then together, by
 * stepping frames and reading the static LocalizationManager. The main fixture puts a data manager
 * over an empty temporary folder, so loads finish without any texts; the last test uses the bare
 * AppFixture, where the loads throw.
 */
#include "modules/core/stages/LocalizationStages.h"

#include <gtest/gtest.h>

#include "data/providers/DM.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/resources/StreamingAssets.h"
#include "engine/testing/AppFixture.h"
#include "ui/localization/LocalizationManager.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::Localizations::LocalizationManager;
using Orvanta::Localizations::SystemLanguageOrvanta;

// A data manager over empty packaged folders: no text tables, so keys stay keys.
class LocalizationStagesTest : public engine::testing::AppFixture {
  protected:
    // The folder member exists before this body runs, and both roots are set before the data
    // manager starts, so its fresh file provider meets the empty folder.
    LocalizationStagesTest() {
        engine::Resources::SetRoot(folder.Path().string());
        engine::StreamingAssets::SetRoot(folder.Path().string());
        Orvanta::Core::DataManager::DM::Initialize();
    }

    // Lives as long as the fixture, since both roots point to it.
    engine::io::testing::TempFolder folder;
};

TEST_F(LocalizationStagesTest, TheStartStageLoadsTheStartUpLanguageWithoutWaiting) {
    auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
    Orvanta::Core::Loading::StartupParameters parameters;
    // German differs from the struct's Afrikaans default and from the English a failed load ends
    // in, so the last check passes only if the stage handed this value on.
    parameters.CurrentLanguage = SystemLanguageOrvanta::German;
    provider->SetParameters(std::move(parameters));
    InitializeLocalizationLoadingStage stage(provider);

    auto task = stage.LoadAsync({});
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_FALSE(LocalizationManager::IsLoaded()) << "the tables load in the background";
    StepUntil(&LocalizationManager::IsLoaded);
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), SystemLanguageOrvanta::German);
}

TEST_F(LocalizationStagesTest, WhenTheLanguageIsLoadedTheWaitCompletesOneUpdateStepAfterItStarts) {
    auto loading = LocalizationManager::Initialize(SystemLanguageOrvanta::English, true);
    // The load is run to its end before the stage is made, so only the wait's own step is left to
    // measure.
    StepUntil([&] { return loading.IsCompleted(); });
    WaitForLocalizationLoadingLoadingStage stage;

    auto task = stage.LoadAsync({});
    EXPECT_FALSE(task.IsCompleted()) << "the first check is at the next update step";
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(LocalizationStagesTest, TheWaitHoldsUntilTheLanguageIsLoadedWithNoTimeOfItsOwn) {
    WaitForLocalizationLoadingLoadingStage stage;
    auto task = stage.LoadAsync({});
    // No load has been started, so 600 steps of one second must change nothing.
    Steps(600, 1.0f);  // ten minutes
    EXPECT_FALSE(task.IsCompleted());

    auto loading = LocalizationManager::Initialize(SystemLanguageOrvanta::English, true);
    StepUntil([&] { return task.IsCompleted(); });
    // The wait may not outrun the load: the load's result is expected to be there, and true, once
    // the wait has ended.
    EXPECT_TRUE(loading.GetResult());
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(LocalizationStagesTest, ACancelledTokenEndsTheWaitAsCancelled) {
    engine::CancellationTokenSource cancel;
    WaitForLocalizationLoadingLoadingStage stage;
    auto task = stage.LoadAsync(cancel.Token());
    // With no load started, cancellation is the only thing that can end the wait, and it shows
    // after the next step.
    cancel.Cancel();
    Step();
    EXPECT_TRUE(task.IsCanceled());
}

// Without the data manager every table load throws: the start logs it and still gets past the wait, in
// English.
using FailingLocalizationStagesTest = engine::testing::AppFixture;

TEST_F(FailingLocalizationStagesTest, AStartWhoseLoadThrowsStillPassesTheWaitInEnglish) {
    engine::ScopedLogCapture log;
    auto provider = std::make_shared<Orvanta::Core::Loading::StartupParametersProvider>();
    Orvanta::Core::Loading::StartupParameters parameters;
    // Turkish is asked for so that the English read at the end can only be the fallback, not the
    // requested language.
    parameters.CurrentLanguage = SystemLanguageOrvanta::Turkish;
    provider->SetParameters(std::move(parameters));
    InitializeLocalizationLoadingStage start(provider);
    WaitForLocalizationLoadingLoadingStage wait;

    EXPECT_TRUE(start.LoadAsync({}).IsCompletedSuccessfully());
    auto waiting = wait.LoadAsync({});
    StepUntil([&] { return waiting.IsCompleted(); });
    EXPECT_TRUE(waiting.IsCompletedSuccessfully());
    EXPECT_EQ(LocalizationManager::CurrentLanguage(), SystemLanguageOrvanta::English);
    // Asks for at least one entry, so the test does not depend on how many table loads throw.
    EXPECT_GE(log->Count(engine::LogLevel::Exception), 1u);
}

}  // namespace
}  // namespace OrvantaModules::Loading
