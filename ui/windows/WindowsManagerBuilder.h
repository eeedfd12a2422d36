#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransform.h"
#include "ui/windows/WindowLayersEnum.h"
#include "ui/windows/WindowsManager.h"

namespace Orvanta::UI {

// What differs between the window layers of a manager template.
struct WindowLayerSettings {
    WindowLayersEnum layer;
    int minSortingOrder;
    bool hasShadow;
};

// Fills a manager template: the WindowsManager on the root and, per layer, a child "<n>Layer" with a root
// canvas scaled from 1080 x 1920 and a raycaster, and for a shadowed layer a black full-screen "Shadow" with
// a canvas and raycaster of its own, transparent until the layer's first window opens.
WindowsManager& BuildWindowsManager(engine::GameObject& root, std::span<const WindowLayerSettings> layers);

// A window template: a root rectangle covering its layer, with its own canvas (sorting on its own) and
// raycaster, and the window component wired to them; a window that fades gets a canvas group too. The result
// keeps the template alive.
template <class T>
std::shared_ptr<T> CreateWindowTemplate(std::string name, WindowLayersEnum layer) {
    auto root = engine::GameObject::CreateTemplate(std::move(name));
    auto& rect = root->AddComponent<engine::ui::RectTransform>();
    rect.SetLayout({0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
    auto& canvas = root->AddComponent<engine::ui::Canvas>();
    canvas.SetOverrideSorting(true);
    auto& raycaster = root->AddComponent<engine::ui::GraphicRaycaster>();
    T& window = root->AddComponent<T>();
    window.SetWindowLayersEnum(layer);
    window.SetCanvas(&canvas);
    window.SetCanvasRaycaster(&raycaster);
    if constexpr (requires(engine::ui::CanvasGroup * group) { window.SetCanvasGroup(group); })
        window.SetCanvasGroup(&root->AddComponent<engine::ui::CanvasGroup>());
    return std::shared_ptr<T>(root, &window);
}

}  // namespace Orvanta::UI
