/*
 * Runs the real loader frame by frame against scripted stages, a scripted splash and a scripted
 * module, which all write to one shared journal. A test adds its stages, calls CreateLoader, steps
 * the app and compares the journal with the expected order of events. Log captures cover what the
 * journal can't show, such as warnings and faults. The loader destroys itself on success, so the
 * fixture watches it through a Ref that can be tested after it has gone.
 */
#include "core/loader/GameLoader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "core/container/GameLifetimeScope.h"
#include "core/loader/testing/StartupFakes.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Modules::Loader {
namespace {

using Core::Container::GameLifetimeScope;
using engine::GameObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::Journal;
using testing::ScriptedModuleConfig;
using testing::ScriptedSplashView;
using testing::ScriptedStage;
using Outcome = ScriptedStage::Outcome;

constexpr int kHideFrames = 3;

class GameLoaderTest : public engine::testing::AppFixture {
  protected:
    void TearDown() override {
        AppFixture::TearDown();
        scopeTemplate.reset();
    }

    // Stages go into the list that CreateLoader hands to the scripted module, so the tests add
    // them before creating the loader. The returned pointer lets a test finish a waiting stage
    // later.
    std::shared_ptr<ScriptedStage> AddStage(std::string name, int priority,
                                            Outcome outcome = Outcome::Complete) {
        auto stage = std::make_shared<ScriptedStage>(std::move(name), priority, journal, outcome);
        stages.push_back(stage);
        return stage;
    }

    // The first scene's wiring: a loader with its splash on a child object and the root scope template.
    GameLoader& CreateLoader(bool withSplash = true, bool withTemplate = true) {
        auto configs = std::make_shared<ModuleConfigContainer>();
        configs->ModuleConfigs.push_back(
            std::make_shared<ScriptedModuleConfig>("Module", journal, 0, stages));
        // The scope is put on a template, as the loader copies it and builds only the copy.
        scopeTemplate = GameObject::CreateTemplate("GameLifetimeScope");
        auto& scope = scopeTemplate->AddComponent<GameLifetimeScope>(configs);
        GameObject& loaderObject = GameObject::Create("Loader");
        auto& splash = GameObject::Create("Splash", loaderObject.GetTransform())
                           .AddComponent<ScriptedSplashView>(journal, kHideFrames);
        // The splash and the scope are created in every case; the flags decide only whether the
        // loader is told about them.
        GameLoader& created = loaderObject.AddComponent<GameLoader>(withSplash ? &splash : nullptr,
                                                                    withTemplate ? &scope : nullptr);
        loader = created;
        return created;
    }

    // The Ref turns false once the loader is destroyed, even if something else still holds its
    // memory.
    bool LoaderAlive() const { return static_cast<bool>(loader); }

    std::shared_ptr<Journal> journal = std::make_shared<Journal>();
    std::vector<std::shared_ptr<Base::ILoadingStage>> stages;
    std::shared_ptr<GameObject> scopeTemplate;
    engine::Ref<GameLoader> loader;
};

TEST_F(GameLoaderTest, RunsTheStagesByPriorityBehindTheSplashThenAfterIt) {
    engine::ScopedLogCapture log;
    // The stages are added out of order, so the expected sequence can come only from sorting by
    // priority. The values sit on the edges: 0 and 2399 belong to the first window, 2400 to the
    // second, while -1 and the largest int belong to neither.
    AddStage("AtSplashHide", 2400);
    AddStage("JustBelowSplashHide", 2399);
    AddStage("Negative", -1);
    AddStage("Largest", std::numeric_limits<int>::max());
    AddStage("First", 0);
    AddStage("Late", 5000);
    AddStage("Data", 200);
    CreateLoader();
    Steps(60);

    EXPECT_THAT(journal->Events(), ElementsAre("ShowFast", "Module loads", "Module loaded", "Module installs",
                                               "First runs", "Data runs", "JustBelowSplashHide runs", "Hide",
                                               "hidden", "AtSplashHide runs", "Late runs"));
    EXPECT_FALSE(LoaderAlive());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Loading stage Negative has priority -1"));
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "Loading stage Largest has priority 2147483647"));
    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 2u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Info, "Loading stage JustBelowSplashHide (priority 2399)"));
    // The bracket matters: the line for a running stage has "Negative (" where the warning has
    // "Negative has", so this looks only for a sign that the stage was started.
    EXPECT_FALSE(log->Contains(engine::LogLevel::Info, "Loading stage Negative ("));
}

TEST_F(GameLoaderTest, EachStageStartsOneFrameAfterThePreviousHasCompleted) {
    AddStage("A", 100);
    auto waiting = AddStage("B", 200, Outcome::Wait);
    AddStage("C", 300);
    CreateLoader();
    // Long enough for the start-up to reach B and hang there, so C can run only after Finish.
    Steps(20);
    waiting->Finish();
    Steps(20);

    // Lines are "<frame>: <event>"; B finishes in the frame its completion is delivered.
    auto frameOf = [&](const std::string& event) {
        // std::stoi stops at the colon, so a line such as "12: A runs" gives 12. Matching the end
        // with ": " in front keeps an event from matching as the tail of a longer one.
        for (const auto& line : journal->Lines())
            if (line.ends_with(": " + event))
                return std::stoi(line);
        return -1;
    };
    EXPECT_EQ(frameOf("B runs"), frameOf("A runs") + 1);
    EXPECT_EQ(frameOf("C runs"), frameOf("B finished") + 1);
    // The fade obeys the same rule as a stage, since a frame is also awaited after the last stage
    // of the window.
    EXPECT_EQ(frameOf("Hide"), frameOf("C runs") + 1);
}

TEST_F(GameLoaderTest, AFaultingStageEndsTheStartUpWithTheSplashLeftUp) {
    engine::ScopedLogCapture log;
    AddStage("One", 100);
    AddStage("Two", 200);
    AddStage("Three", 300, Outcome::Throw);
    AddStage("Four", 400);
    AddStage("AfterSplash", 2500);
    CreateLoader();
    Steps(60);

    // The list must match exactly, so it also proves that Four and AfterSplash never ran and that
    // the splash was never asked to hide.
    EXPECT_THAT(journal->Events(), ElementsAre("ShowFast", "Module loads", "Module loaded", "Module installs",
                                               "One runs", "Two runs", "Three runs"));
    EXPECT_TRUE(LoaderAlive());
    EXPECT_TRUE(loader->StartUpFailed());
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error,
                              "Start-up stopped at loading stage Three (priority 300): Three failed"));
    // Counting both levels shows that the fault is reported once, and not a second time as an
    // unhandled exception of the forgotten task.
    EXPECT_EQ(log->Count(engine::LogLevel::Exception) + log->Count(engine::LogLevel::Error), 1u);
}

TEST_F(GameLoaderTest, WithoutStagesTheSplashStillFadesAndTheLoaderEnds) {
    CreateLoader();
    Steps(30);

    EXPECT_THAT(journal->Events(), ElementsAre("ShowFast", "Module loads", "Module loaded", "Module installs",
                                               "Hide", "hidden"));
    EXPECT_FALSE(LoaderAlive());
    // The built scope is an object of its own, so it has to remain in the scene after the loader
    // has destroyed itself.
    auto* scope = app->Scenes().FindObjectOfType<GameLifetimeScope>();
    ASSERT_NE(scope, nullptr);
    EXPECT_TRUE(scope->IsBuilt());
}

TEST_F(GameLoaderTest, ASecondLoadDoesNothing) {
    AddStage("Only", 100);
    GameLoader& gameLoader = CreateLoader();
    auto keepMemory = gameLoader.shared_from_this();  // to call it again once it has destroyed itself
    Step();                                           // Start begins the start-up
    // Made while the first start-up is suspended; it must complete at once, without waiting for
    // the run in progress.
    auto second = gameLoader.LoadAsync({});
    EXPECT_TRUE(second.IsCompletedSuccessfully());
    Steps(30);
    auto afterwards = gameLoader.LoadAsync({});
    EXPECT_TRUE(afterwards.IsCompletedSuccessfully());

    // Each event appears once, so neither extra call showed the splash or built a scope again.
    EXPECT_THAT(journal->Events(), ElementsAre("ShowFast", "Module loads", "Module loaded", "Module installs",
                                               "Only runs", "Hide", "hidden"));
}

TEST_F(GameLoaderTest, DestroyingTheLoaderCancelsTheStartUpWithoutAnError) {
    engine::ScopedLogCapture log;
    auto waiting = AddStage("Waiting", 100, Outcome::Wait);
    AddStage("Next", 200);
    CreateLoader();
    Steps(10);
    engine::Destroy(loader->GetGameObject());
    Step();
    waiting->Finish();  // a stage that ignores the token finishes first
    Steps(10);

    // The stage's own work may finish after the loader is gone, but the cancelled token ends the
    // start-up at the following frame wait, so Next never runs and the splash is not hidden.
    EXPECT_THAT(journal->Events(), ElementsAre("ShowFast", "Module loads", "Module loaded", "Module installs",
                                               "Waiting runs", "Waiting finished"));
    // The cancellation is rethrown into a forgotten task, and neither level may record it.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
    EXPECT_EQ(log->Count(engine::LogLevel::Exception), 0u);
}

TEST_F(GameLoaderTest, WithoutSplashOrRootTemplateNothingStarts) {
    for (auto [withSplash, withTemplate] : {std::pair{false, true}, std::pair{true, false}}) {
        // A new journal for each round keeps the two combinations apart, since the loader of the
        // first round stays in the same app.
        journal = std::make_shared<Journal>();
        CreateLoader(withSplash, withTemplate);
        Steps(10);
        EXPECT_THAT(journal->Events(), IsEmpty());
        // A loader that never starts also never destroys itself; the Ref now refers to the one
        // made in this round.
        EXPECT_TRUE(LoaderAlive());
    }
}

}  // namespace
}  // namespace Orvanta::Modules::Loader
