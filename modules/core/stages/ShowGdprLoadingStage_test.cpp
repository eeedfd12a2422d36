/*
 * Drives the consent stage frame by frame with a scripted gate and a fake window, covering a start
 * without a window, a late decision that needs the window, and a decision that needs none. A test
 * starts the stage through Run, lets frames pass and looks at the returned task. The gate is
 * installed before Run, because LoadAsync starts the consent flow during the call.
 */
#include "modules/core/stages/ShowGdprLoadingStage.h"

#include <gtest/gtest.h>

#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "platform/consent/OrvantaLegal.h"
#include "platform/consent/testing/ScriptedGdprPlatform.h"

namespace OrvantaModules::Loading {
namespace {

using Orvanta::Core::Loading::StartupParameters;
using Orvanta::Core::Loading::StartupParametersProvider;
using Orvanta::Legal::testing::ScriptedGdprPlatform;

// Draws nothing; the test raises accept itself in place of the player.
class GdprWindow : public Orvanta::Legal::IGdprPlatformView {
  public:
    engine::Event<>& OnGdprWindowAccept() override { return accept; }
    void Show() override {}
    engine::Event<> accept;
};

class ShowGdprLoadingStageTest : public engine::testing::AppFixture {
  protected:
    engine::Task<> Run(StartupParameters parameters = {}) {
        auto provider = std::make_shared<StartupParametersProvider>();
        provider->SetParameters(std::move(parameters));
        // Kept in the fixture because LoadAsync may still be suspended when Run returns, and the
        // stage has to outlive it.
        stage = std::make_unique<ShowGdprLoadingStage>(provider);
        return stage->LoadAsync({});
    }

    std::unique_ptr<ShowGdprLoadingStage> stage;
};

TEST_F(ShowGdprLoadingStageTest, WithoutAGdprWindowToShowTheStageCompletesAtItsFirstCheck) {
    auto task = Run();
    // The flag is checked once per frame, so even a flow with nothing to show needs one step.
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

TEST_F(ShowGdprLoadingStageTest, TheStageWaitsWhileTheGateWithholdsItsDecisionAndThenForTheWindow) {
    auto gate = std::make_shared<ScriptedGdprPlatform>("custom_gdpr_key");
    Orvanta::Legal::OrvantaLegal::UseGdprPlatform(gate);
    auto window = std::make_shared<GdprWindow>();
    StartupParameters parameters;
    parameters.GdprAcceptValueKey = "custom_gdpr_key";
    parameters.GdprWindow = window;
    auto task = Run(std::move(parameters));
    Steps(600, 1.0f);
    EXPECT_TRUE(gate->IsAsked());
    EXPECT_FALSE(task.IsCompleted()) << "no decision yet, and no time-out";

    gate->Answer(true);
    Steps(60);
    EXPECT_FALSE(task.IsCompleted()) << "the window is needed: the player has not accepted yet";

    window->accept.Invoke();
    // Accepting only sets the flag; the task sees it at the next frame's check.
    EXPECT_FALSE(task.IsCompleted());
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("custom_gdpr_key", 0), 1) << "the stage's key reached the gate";
}

TEST_F(ShowGdprLoadingStageTest, AGateAnsweringThatNoWindowIsNeededEndsTheWaitAtTheNextCheck) {
    auto gate = std::make_shared<ScriptedGdprPlatform>();
    Orvanta::Legal::OrvantaLegal::UseGdprPlatform(gate);
    auto task = Run();
    Steps(5);
    gate->Answer(false);
    Step();
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

}  // namespace
}  // namespace OrvantaModules::Loading
