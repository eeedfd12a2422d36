/*
 * Builds the scene the program starts in. Registering the scenes builds nothing by itself: the
 * objects are made when the callback given for "Start" runs. That callback creates the loader
 * object, hangs the splash under it, and hands the loader the splash view and the root scope
 * template. The splash must exist before the loader component, which takes its address.
 */
#include "main/StartScene.h"

#include "app/GameScene.h"
#include "core/container/GameLifetimeScope.h"
#include "core/loader/GameLoader.h"
#include "core/loader/SplashView.h"
#include "engine/object/GameObject.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using Orvanta::Modules::Loader::GameLoader;
using Orvanta::Modules::Loader::UI::SplashView;

// The splash's look: a deep blue screen, the game's tile icon and its name under it.
constexpr engine::Color kSplashBackground{0.106f, 0.18f, 0.294f, 1};
constexpr engine::Vector2 kIconSize{360, 360};
constexpr float kTitleSize = 88;

// Stretches a UI object over its parent.
void Fill(engine::ui::RectTransform& rect) {
    // Anchors at the parent's opposite corners with zero offset and zero extra size make the
    // rectangle follow the parent at any resolution.
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

// The splash under the loader: a canvas over everything that covers the screen, and inside it the icon and
// the title, each with its opacity group.
SplashView& CreateSplash(engine::Transform& loader) {
    engine::ui::RectTransform& screen = engine::ui::CreateUiObject("Splash", &loader);
    engine::GameObject& object = screen.GetGameObject();
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    // A window that must show during loading needs a higher order than this, as the language
    // choice does.
    canvas.SetSortingOrder(1000);
    auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
    scaler.SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
    scaler.SetReferenceResolution({1080, 1920});
    scaler.SetMatchWidthOrHeight(0.5f);
    // Sitting on the splash's root, this group's opacity covers the background, icon and title
    // together.
    auto& mainGroup = object.AddComponent<engine::ui::CanvasGroup>();

    engine::ui::RectTransform& background = engine::ui::CreateUiObject("Background", &screen);
    Fill(background);
    background.GetGameObject().AddComponent<engine::ui::Image>().SetColor(kSplashBackground);

    // Parent of both tile and title, so its group fades the two while the background stays.
    engine::ui::RectTransform& icon = engine::ui::CreateUiObject("Icon", &screen);
    Fill(icon);
    auto& iconGroup = icon.GetGameObject().AddComponent<engine::ui::CanvasGroup>();
    engine::ui::RectTransform& tile = engine::ui::CreateUiObject("Tile", &icon);
    // Centred 120 above the middle and 360 high, the tile spans -60 to 300; the title's top is at
    // -120, leaving a gap of 60.
    tile.SetLayout({0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, kIconSize);
    tile.GetGameObject().AddComponent<engine::ui::Image>().SetSprite(
        engine::render::SpriteLibrary::Load("splash_icon"));
    engine::ui::RectTransform& title = engine::ui::CreateUiObject("Title", &icon);
    // Anchored to both side edges, so a width of 0 means the full parent width; the top pivot
    // makes the 140 height extend downwards, from -120 to -260.
    title.SetLayout({0, 0.5f}, {1, 0.5f}, {0.5f, 1}, {0, -120}, {0, 140});
    auto& text = title.GetGameObject().AddComponent<engine::ui::Text>();
    text.SetText("<b>Quintavo</b>");
    text.SetFontSize(kTitleSize);
    text.SetAlignment(engine::ui::TextAnchor::MiddleCenter);
    text.SetColor(engine::Color::White());
    return object.AddComponent<SplashView>(&mainGroup, &iconGroup);
}

}  // namespace

void AddStartScene(engine::SceneManager& scenes) {
    scenes.AddScene("Start", [](engine::Scene&) {
        engine::GameObject& loader = engine::GameObject::Create("GameLoader");
        SplashView& splash = CreateSplash(loader.GetTransform());
        auto rootScope =
            engine::Resources::Load<Orvanta::Core::Container::GameLifetimeScope>("ClientLifetimeScope");
        loader.AddComponent<GameLoader>(&splash, rootScope.get());
        Client::AddSceneHolder();
    });
    // Must stay after "Start", which has to keep index 0 to be loaded first.
    Client::AddGameScene(scenes);
}
