#include "tutorials/module/TutorialModule.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/container/ContainerExtensions.h"
#include "core/container/InstantiateManager.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/object/Lifetime.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "engine/testing/AppFixture.h"
#include "engine/ui/RectTransform.h"
#include "tutorials/module/TutorialCanvas.h"
#include "tutorials/module/TutorialCanvasManager.h"
#include "tutorials/module/TutorialObject.h"

namespace Orvanta::Tutorials {
namespace {

// A tutorial whose readiness the test sets and whose run ends when the test ends it.
class TestTutorial final : public ATutorial {
  public:
    bool IsReadyToRun() override { return ready; }
    void EndRun() { _run.TrySetResult(); }
    void FailRun() { _run.TrySetException(std::make_exception_ptr(std::runtime_error("broken"))); }
    void CancelRun() { _run.TrySetCanceled(); }

    bool ready = true;
    int runs = 0;
    int finished = 0;

  protected:
    // Counts the start, then waits on the source until EndRun, FailRun or CancelRun settles it.
    // The count rises before the wait, so a test sees it as soon as the check returns.
    engine::Task<> RunInternalAsync() override {
        ++runs;
        // A fresh source for the run: the one before it is already settled, and waiting on that
        // would end a second run at once.
        _run = {};
        co_await _run.GetTask();
    }

  private:
    engine::TaskCompletionSource<> _run;
};

// A canvas of another type, to spawn under a name configured for it.
class OtherCanvas final : public ATutorialCanvas {
  public:
    engine::ui::Canvas* Canvas() const override { return nullptr; }
};

// A scope that installs the module as configured and adds the test's tutorials. Configure reads
// both public fields, so they must be filled before the scope is built.
class TutorialScope final : public engine::di::LifetimeScope {
  public:
    std::vector<std::shared_ptr<TestTutorial>> tutorials;
    std::shared_ptr<TutorialModuleConfig> config;

  protected:
    void Configure(engine::di::ContainerBuilder& builder) override {
        Core::Tools::Extensions::RegisterSingleton<Core::Container::InstantiateManager>(builder);
        config->GetModuleInstaller()->Install(builder);
        // The order of registration matters to the tests: the lower index is expected to be
        // offered first when several tutorials are ready.
        for (const auto& tutorial : tutorials)
            builder.RegisterInstance(tutorial).As<ITutorial>();
    }
};

class TutorialModuleTest : public engine::testing::AppFixture {
  protected:
    // Makes a scope with count tutorials, all ready at first. A test may call it again: scope and
    // module then point at the new scope, and Tutorial(i) counts from zero runs.
    void Build(int count, int sortOrder = 1000) {
        auto config = std::make_shared<TutorialModuleConfig>();
        config->DefaultTutorialCanvasSortOrder = sortOrder;
        config->Canvases = {{"guide", "tutorials/TestCanvas"}, {"other", "tutorials/OtherCanvas"}};
        scope = &engine::GameObject::Create("Scope").AddComponent<TutorialScope>();
        scope->config = config;
        for (int i = 0; i < count; ++i)
            scope->tutorials.push_back(std::make_shared<TestTutorial>());
        // The handler lives in the tutorial's own event, so it holds a plain pointer; a shared one
        // would keep the tutorial alive through itself.
        for (const auto& tutorial : scope->tutorials)
            tutorial->Finished().Add([t = tutorial.get()](ITutorial&) { ++t->finished; });
        scope->Build();
        module = scope->Container().Resolve<TutorialModule>();
    }
    TestTutorial& Tutorial(int i) { return *scope->tutorials[i]; }
    template <class T>
    std::shared_ptr<T> Resolve() {
        return scope->Container().Resolve<T>();
    }

    engine::ScopedLogCapture log;
    TutorialScope* scope = nullptr;
    std::shared_ptr<TutorialModule> module;
};

TEST_F(TutorialModuleTest, TheFirstReadyTutorialRunsAloneAndTheNextCheckAfterItsEndStartsAnother) {
    Build(3);
    // Tutorial 0 stays unready for the whole test, so the first one that can run is 1.
    Tutorial(0).ready = false;
    EXPECT_EQ(module->ModuleName(), "TutorialModule");
    module->CheckTutorials();
    EXPECT_EQ(Tutorial(1).runs, 1);
    module->CheckTutorials();
    // Tutorial 2 is ready too, so the sum would be 2 if the second check started it beside
    // tutorial 1.
    EXPECT_EQ(Tutorial(1).runs + Tutorial(2).runs, 1) << "a check while one runs starts nothing";

    Tutorial(1).EndRun();
    EXPECT_EQ(Tutorial(1).finished, 1);
    EXPECT_EQ(Tutorial(2).runs, 0) << "the end does not look for the next";
    module->CheckTutorials();
    EXPECT_EQ(Tutorial(1).runs, 2) << "still ready, the earlier one runs again";
    // Cleared before the run ends, so that the next check passes over 0 and 1 and reaches 2.
    Tutorial(1).ready = false;
    Tutorial(1).EndRun();
    module->CheckTutorials();
    EXPECT_EQ(Tutorial(2).runs, 1);
    Tutorial(2).EndRun();
}

TEST_F(TutorialModuleTest, ARunThatFailsOrIsCancelledIsLoggedAndFreesTheManagerWithoutFinished) {
    struct Case {
        const char* name;
        void (TestTutorial::*end)();
        engine::LogLevel level;
    };
    // The two endings differ only in the level they are logged at: an exception for a failure, a
    // warning for a cancellation.
    for (const Case& c : {Case{"fails", &TestTutorial::FailRun, engine::LogLevel::Exception},
                          Case{"cancelled", &TestTutorial::CancelRun, engine::LogLevel::Warning}}) {
        SCOPED_TRACE(c.name);
        Build(1);
        // Drops what building the scope logged, so the message found below comes from the run.
        log->Clear();
        module->CheckTutorials();
        (Tutorial(0).*c.end)();
        EXPECT_EQ(Tutorial(0).finished, 0);
        EXPECT_TRUE(log->Contains(c.level, "TestTutorial"));
        EXPECT_FALSE(Resolve<TutorialManager>()->IsAnyTutorialRunning());
        module->CheckTutorials();
        EXPECT_EQ(Tutorial(0).runs, 2) << "a later check starts it again";
        // An ordinary end after the bad one raises Finished, which shows that the zero above was
        // due to how that run ended and not to a lost handler.
        Tutorial(0).EndRun();
        EXPECT_EQ(Tutorial(0).finished, 1);
    }
}

TEST_F(TutorialModuleTest, AnIdBelongsToItsFirstObjectUntilThatVeryObjectGoes) {
    Build(0);
    auto registry = Resolve<TutorialObjectRegistry>();
    auto add = [&](const std::string& name) -> engine::GameObject& {
        engine::GameObject& object = engine::GameObject::Create(name);
        // Injection comes before the first frame: Start registers the object only if InjectFrom
        // has already given it a registry.
        Core::Container::InstantiateManager::Inject(object.AddComponent<TutorialObject>("hint"));
        return object;
    };
    engine::GameObject& first = add("first");
    EXPECT_EQ(registry->Get("hint"), nullptr) << "registered from its first frame on";
    Step();
    engine::GameObject& second = add("second");
    Step();
    EXPECT_EQ(registry->Get("hint"), &first);
    EXPECT_NE(registry->Get<TutorialObject>("hint"), nullptr);
    EXPECT_EQ(registry->Get<engine::ui::Canvas>("hint"), nullptr);

    // Destroying the second object makes it unregister under the same id, but the entry refers to
    // the first, so it stays.
    engine::Destroy(second);
    Step();
    EXPECT_EQ(registry->Get("hint"), &first) << "the later object never held the id";
    engine::Destroy(first);
    Step();
    EXPECT_EQ(registry->Get("hint"), nullptr);
    EXPECT_EQ(registry->Get("unknown"), nullptr);
}

TEST_F(TutorialModuleTest, ACanvasIsSpawnedUnderTheKeptParentAtTheConfiguredOrderOnlyForItsNameAndType) {
    engine::Resources::RegisterTemplate("tutorials/TestCanvas", [](engine::GameObject& root) {
        TutorialCanvas::Parts parts;
        parts.canvas = &root.AddComponent<engine::ui::Canvas>();
        root.AddComponent<TutorialCanvas>(parts);
    });
    engine::Resources::RegisterTemplate("tutorials/OtherCanvas",
                                        [](engine::GameObject& root) { root.AddComponent<OtherCanvas>(); });
    // 1000 is also the configuration's default; 1200 shows that the order is taken from the
    // configuration.
    for (int order : {1000, 1200}) {
        SCOPED_TRACE(order);
        Build(0, order);
        auto canvases = Resolve<TutorialCanvasManager>();
        ASSERT_NE(canvases->TutorialsParent(), nullptr);
        EXPECT_EQ(canvases->TutorialsParent()->Name(), "TutorialsParent");

        TutorialCanvas* canvas = canvases->Spawn<TutorialCanvas>("guide");
        ASSERT_NE(canvas, nullptr);
        EXPECT_EQ(canvas->GetGameObject().Parent(), canvases->TutorialsParent());
        EXPECT_EQ(canvas->Canvas()->SortingOrder(), order);
        EXPECT_EQ(canvases->Spawn<TutorialCanvas>("missing"), nullptr);
        // The name is configured and its template exists, but the template carries an OtherCanvas,
        // so the type asked for is not found.
        EXPECT_EQ(canvases->Spawn<TutorialCanvas>("other"), nullptr) << "a template of another type";

        // The reference can still be asked after the canvas is destroyed, when the plain pointer
        // must not be used. No Step is needed before it reads as empty.
        engine::Ref<TutorialCanvas> spawned(canvas);
        canvases->Destroy(*canvas);
        EXPECT_FALSE(spawned);
    }
}

}  // namespace
}  // namespace Orvanta::Tutorials
