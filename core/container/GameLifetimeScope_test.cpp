/*
 * Runs the root scope through the sequence the loader uses: copy a template, load resources,
 * build. Scripted modules write their loads and installs to a shared journal, so the tests can
 * compare the exact order of events, and the stages resolved from the container show which modules
 * really registered. The cases are a full list, no list at all and a load cancelled midway.
 */
#include "core/container/GameLifetimeScope.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/loader/testing/StartupFakes.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Container {
namespace {

using engine::GameObject;
using Modules::Base::ILoadingStage;
using Modules::testing::Journal;
using Modules::testing::ScriptedModuleConfig;
using Modules::testing::ScriptedStage;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

class GameLifetimeScopeTest : public engine::testing::AppFixture {
  protected:
    void TearDown() override {
        AppFixture::TearDown();
        scopeTemplate.reset();
    }

    std::shared_ptr<ILoadingStage> Stage(std::string name) {
        return std::make_shared<ScriptedStage>(std::move(name), 100, journal);
    }

    // A copy of a root scope template with this configuration list, as the loader makes it.
    GameLifetimeScope& InstantiateScope(std::shared_ptr<Modules::ModuleConfigContainer> configs) {
        scopeTemplate = GameObject::CreateTemplate("GameLifetimeScope");
        scopeTemplate->AddComponent<GameLifetimeScope>(std::move(configs));
        // Instantiating wakes the copy, so the returned scope has already collected its installers
        // and can load at once.
        return *engine::Instantiate(*scopeTemplate).GetComponent<GameLifetimeScope>();
    }

    void LoadResources(GameLifetimeScope& scope) {
        auto loading = scope.LoadResourcesAsync({});
        // The task advances only as the app steps, so waiting for it without stepping would never
        // end.
        StepUntil([&] { return loading.IsCompleted(); });
        // Asking for the result makes a failed load fail the test here instead of passing
        // unnoticed.
        loading.GetResult();
    }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::shared_ptr<GameObject> scopeTemplate;
};

TEST_F(GameLifetimeScopeTest, LoadsEveryModuleInTurnThenInstallsEveryModuleInListOrder) {
    auto a1 = Stage("a1"), a2 = Stage("a2"), b1 = Stage("b1");
    auto configs = std::make_shared<Modules::ModuleConfigContainer>();
    configs->ModuleConfigs.push_back(
        std::make_shared<ScriptedModuleConfig>("A", journal, 2, std::vector{a1, a2}));
    auto disabled = std::make_shared<ScriptedModuleConfig>("B", journal, 1, std::vector{b1});
    disabled->IsEnabled = false;  // installed all the same
    configs->ModuleConfigs.push_back(disabled);

    GameLifetimeScope& scope = InstantiateScope(configs);
    LoadResources(scope);
    scope.Build();

    // B starts only after A has loaded, and no install comes before the last load.
    EXPECT_THAT(journal->Events(),
                ElementsAre("A loads", "A loaded", "B loads", "B loaded", "A installs", "B installs"));
    // The stages are compared by pointer: the container must hand out the very objects given to
    // the configurations, module by module.
    EXPECT_THAT(scope.Container().ResolveAll<ILoadingStage>(), ElementsAre(a1, a2, b1));
    EXPECT_EQ(scope.GetGameObject().GetScene(), &app->Scenes().DontDestroyOnLoadScene());
}

TEST_F(GameLifetimeScopeTest, WithoutAConfigurationListItLogsAnErrorAndBuildsWithoutModules) {
    // The capture has to exist before Build, since the error is logged while the scope is
    // configured, not when it wakes or loads.
    engine::ScopedLogCapture log;
    GameLifetimeScope& scope = InstantiateScope(nullptr);
    // With no list there are no installers, so this load has nothing to wait for and still
    // completes.
    LoadResources(scope);
    scope.Build();

    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "ModuleConfigContainer not found"));
    EXPECT_THAT(scope.Container().ResolveAll<ILoadingStage>(), IsEmpty());
}

TEST_F(GameLifetimeScopeTest, ACancelledLoadEndsAsCancelled) {
    auto configs = std::make_shared<Modules::ModuleConfigContainer>();
    configs->ModuleConfigs.push_back(std::make_shared<ScriptedModuleConfig>("A", journal, 5));
    configs->ModuleConfigs.push_back(std::make_shared<ScriptedModuleConfig>("B", journal));
    GameLifetimeScope& scope = InstantiateScope(configs);

    engine::CancellationTokenSource cancel;
    auto loading = scope.LoadResourcesAsync(cancel.Token());
    // One step leaves A begun but unfinished, so the cancellation lands in the middle of its load.
    Step();
    cancel.Cancel();
    // No step follows Cancel, so the task must already have ended by the time Cancel returns.
    EXPECT_TRUE(loading.IsCanceled());
    // The cancellation leaves the loop at A: there is no "A loaded", and B is never asked to load.
    EXPECT_THAT(journal->Events(), ElementsAre("A loads"));
}

}  // namespace
}  // namespace Orvanta::Core::Container
