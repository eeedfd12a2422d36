#include "core/tools/OnceOnScene.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Lifetime.h"
#include "engine/object/Scene.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools {
namespace {

// Every scene carries its own holder, with an event system and a debug console.
class OnceOnSceneTest : public engine::testing::AppFixture {
  protected:
    struct Holder {
        engine::Ref<OnceOnScene> holder;
        engine::Ref<engine::ui::EventSystem> eventSystem;
        engine::Ref<engine::GameObject> console;
    };

    OnceOnSceneTest() {
        for (const char* name : {"Menu", "Game"})
            app->Scenes().AddScene(name, [this](engine::Scene&) { built.push_back(BuildHolder()); });
    }

    static Holder BuildHolder() {
        auto& eventSystem = engine::GameObject::Create("EventSystem").AddComponent<engine::ui::EventSystem>();
        engine::GameObject& console = engine::GameObject::Create("Console");
        auto& holder = engine::GameObject::Create("Holder").AddComponent<OnceOnScene>();
        // The camera sits on the holder's object, so it is kept with it.
        holder.SetCamera(&holder.GetGameObject().AddComponent<engine::Camera>());
        holder.SetEventSystem(&eventSystem);
        holder.SetDebugConsole(&console);
        return {holder, eventSystem, console};
    }

    std::vector<Holder> built;
};

TEST_F(OnceOnSceneTest, TheFirstHolderStaysAndLaterOnesDestroyThemselves) {
    app->Scenes().LoadScene("Menu");
    Step();
    ASSERT_EQ(built.size(), 1u);
    const Holder first = built[0];
    EXPECT_EQ(OnceOnScene::Instance(), first.holder.Get());
    EXPECT_EQ(OnceOnScene::EventSystem(), first.eventSystem.Get());
    EXPECT_FALSE(first.console) << "the debug console goes";
    EXPECT_EQ(OnceOnScene::DebugConsole(), nullptr);

    app->Scenes().LoadScene("Game");
    Step();
    ASSERT_EQ(built.size(), 2u);
    EXPECT_FALSE(built[1].holder);
    EXPECT_FALSE(built[1].console);
    EXPECT_TRUE(first.holder) << "kept across the scene load";
    EXPECT_EQ(OnceOnScene::Instance(), first.holder.Get());
    EXPECT_FALSE(first.eventSystem) << "the first scene's event system went with its scene";
    ASSERT_NE(OnceOnScene::Camera(), nullptr);
    EXPECT_EQ(&OnceOnScene::Camera()->GetGameObject(), &first.holder->GetGameObject());
}

TEST_F(OnceOnSceneTest, WithoutAHolderThereIsNothing) {
    EXPECT_EQ(OnceOnScene::Instance(), nullptr);
    EXPECT_EQ(OnceOnScene::EventSystem(), nullptr);
    EXPECT_EQ(OnceOnScene::Camera(), nullptr);
    app->Scenes().LoadScene("Menu");
    engine::Destroy(built[0].holder->GetGameObject());
    EXPECT_EQ(OnceOnScene::Instance(), nullptr);
    app->Scenes().LoadScene("Game");
    EXPECT_EQ(OnceOnScene::Instance(), built[1].holder.Get()) << "a destroyed holder leaves the place free";
}

}  // namespace
}  // namespace Orvanta::Core::Tools
