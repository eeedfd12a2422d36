/*
 * Puts the manager's object tree together in one pass over the layer settings. Each entry gets a
 * child object with canvas, scaler and raycaster, and a WindowLayer on it records the canvas and
 * the settings. A shadow hangs below the layer's rectangle and fills the layer's shadow fields, so
 * it is added before the manager receives the finished layer.
 */
#include "ui/windows/WindowsManagerBuilder.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace Orvanta::UI {
namespace {

const char* LayerName(WindowLayersEnum layer) {
    switch (layer) {
        case WindowLayersEnum::Fullscreen:
            return "FullscreenLayer";
        case WindowLayersEnum::Popup:
            return "PopupLayer";
        case WindowLayersEnum::Splash:
            return "SplashLayer";
        case WindowLayersEnum::Popover:
            return "PopoverLayer";
    }
    return "Layer";
}

// Anchors at opposite corners with zero offsets make the rectangle follow the size of its parent.
void Stretch(engine::ui::RectTransform& rect) {
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
}

void AddShadow(WindowLayer& layer, engine::ui::RectTransform& layerRect) {
    engine::ui::RectTransform& shadowRect = engine::ui::CreateUiObject("Shadow", &layerRect);
    Stretch(shadowRect);
    engine::GameObject& shadow = shadowRect.GetGameObject();
    auto& canvas = shadow.AddComponent<engine::ui::Canvas>();
    // The shadow needs an order of its own: it has to lie above covered windows and just below the
    // top one, which the layer's single order could not express.
    canvas.SetOverrideSorting(true);
    auto& image = shadow.AddComponent<engine::ui::Image>();
    image.SetColor(engine::Color::Clear());
    layer.ShadowCanvas = &canvas;
    layer.Shadow = &image;
    layer.ShadowRaycaster = &shadow.AddComponent<engine::ui::GraphicRaycaster>();
}

}  // namespace

WindowsManager& BuildWindowsManager(engine::GameObject& root, std::span<const WindowLayerSettings> layers) {
    auto& manager = root.AddComponent<WindowsManager>();
    for (const WindowLayerSettings& settings : layers) {
        engine::ui::RectTransform& rect =
            engine::ui::CreateUiObject(LayerName(settings.layer), &root.GetTransform());
        engine::GameObject& object = rect.GetGameObject();
        auto& canvas = object.AddComponent<engine::ui::Canvas>();
        auto& scaler = object.AddComponent<engine::ui::CanvasScaler>();
        scaler.SetUiScaleMode(engine::ui::ScaleMode::ScaleWithScreenSize);
        scaler.SetReferenceResolution({1080, 1920});
        scaler.SetScreenMatchMode(engine::ui::ScreenMatchMode::Expand);
        object.AddComponent<engine::ui::GraphicRaycaster>();
        auto& layer = object.AddComponent<WindowLayer>();
        layer.LayerId = settings.layer;
        layer.Canvas = &canvas;
        layer.MinSortingOrder = settings.minSortingOrder;
        layer.HasShadow = settings.hasShadow;
        // The three shadow fields are filled in here only for a shadowed layer, so code that uses
        // them must depend on HasShadow.
        if (settings.hasShadow)
            AddShadow(layer, rect);
        manager.AddLayer(layer);
    }
    return manager;
}

}  // namespace Orvanta::UI
