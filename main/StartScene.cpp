#include "main/StartScene.h"

#include "core/container/GameLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "core/loader/SplashView.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/ui/CanvasGroup.h"

namespace {

using Orvanta::Modules::Loader::GameLoader;
using Orvanta::Modules::Loader::UI::SplashView;

// The splash under the loader: the whole screen and, inside it, the icon, each with its opacity group.
SplashView& CreateSplash(engine::Transform& loader) {
    engine::GameObject& screen = engine::GameObject::Create("Splash", loader);
    auto& mainGroup = screen.AddComponent<engine::ui::CanvasGroup>();
    auto& iconGroup =
        engine::GameObject::Create("Icon", screen.GetTransform()).AddComponent<engine::ui::CanvasGroup>();
    return screen.AddComponent<SplashView>(&mainGroup, &iconGroup);
}

}  // namespace

void AddStartScene(engine::SceneManager& scenes) {
    scenes.AddScene("Start", [](engine::Scene&) {
        engine::GameObject& loader = engine::GameObject::Create("GameLoader");
        SplashView& splash = CreateSplash(loader.GetTransform());
        auto rootScope =
            engine::Resources::Load<Orvanta::Core::Container::GameLifetimeScope>("GameLifetimeScope");
        loader.AddComponent<GameLoader>(&splash, rootScope.get());
    });
}
