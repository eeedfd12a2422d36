#include "core/tools/ApplicationTickExecuter.h"

#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

class ApplicationTickExecuterTest : public engine::testing::AppFixture {};

TEST_F(ApplicationTickExecuterTest, RaisesEveryFrameOnlyWhileActivated) {
    auto& executer = engine::GameObject::Create("Ticks").AddComponent<ApplicationTickExecuter>();
    int ticks = 0;
    ApplicationTickExecuter::OnEveryUpdateExecute().Add([&] { ++ticks; });
    Steps(2);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(ApplicationTickExecuter::Instance(), &executer);

    ApplicationTickExecuter::SetIsActivate(true);
    Steps(2);
    EXPECT_EQ(ticks, 2);
}

TEST_F(ApplicationTickExecuterTest, FirstInstanceToWakeIsKeptAcrossSceneLoads) {
    app->Scenes().AddScene("Menu", [](engine::Scene&) {});
    auto& first = engine::GameObject::Create("First").AddComponent<ApplicationTickExecuter>();
    engine::GameObject::Create("Second").AddComponent<ApplicationTickExecuter>();
    app->Scenes().LoadScene("Menu");
    Step();
    EXPECT_EQ(ApplicationTickExecuter::Instance(), &first);
    EXPECT_EQ(app->Scenes().FindObjectOfType<ApplicationTickExecuter>(), &first)
        << "the second went with its scene";
}

}  // namespace
}  // namespace Orvanta::Core::Tools
