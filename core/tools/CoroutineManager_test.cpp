#include "core/tools/CoroutineManager.h"

#include <gtest/gtest.h>

#include "engine/object/Lifetime.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

// Counts its steps, one per frame, for ever.
engine::Routine Counting(int& steps) {
    for (;;) {
        ++steps;
        co_yield nullptr;
    }
}

class CoroutineManagerTest : public engine::testing::AppFixture {
  protected:
    CoroutineManager* FindManager() { return app->Scenes().FindObjectOfType<CoroutineManager>(); }
};

TEST_F(CoroutineManagerTest, RunsRoutinesOnAPersistentObjectAcrossSceneLoads) {
    app->Scenes().AddScene("Menu", [](engine::Scene&) {});
    int steps = 0;
    CoroutineManager::StartCoroutineStatic(Counting(steps));
    EXPECT_EQ(steps, 1) << "the first step runs inside the call";
    ASSERT_NE(FindManager(), nullptr);
    EXPECT_EQ(FindManager()->Name(), "CoroutineManager");

    app->Scenes().LoadScene("Menu");
    Steps(2);
    EXPECT_EQ(steps, 3);
}

TEST_F(CoroutineManagerTest, StopsByHandleAndByRoutine) {
    int byHandle = 0;
    int byRoutine = 0;
    engine::Coroutine handle = CoroutineManager::StartCoroutineStatic(Counting(byHandle));
    engine::Routine routine = Counting(byRoutine);
    CoroutineManager::StartCoroutineStatic(routine);

    CoroutineManager::StopCoroutineStatic(handle);
    CoroutineManager::StopCoroutineStatic(routine);
    Steps(2);
    EXPECT_EQ(byHandle, 1);
    EXPECT_EQ(byRoutine, 1);
}

TEST_F(CoroutineManagerTest, DestroyedManagerStopsItsRoutinesAndIsRemade) {
    int steps = 0;
    CoroutineManager::StartCoroutineStatic(Counting(steps));
    CoroutineManager* first = FindManager();
    engine::Destroy(first->GetGameObject());
    Step();
    EXPECT_EQ(steps, 1);

    int later = 0;
    CoroutineManager::StartCoroutineStatic(Counting(later));
    EXPECT_NE(FindManager(), nullptr);
    Step();
    EXPECT_EQ(later, 2);
    EXPECT_EQ(steps, 1);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
