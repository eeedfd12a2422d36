#include "engine/ui/UiSystem.h"

#include <algorithm>
#include <functional>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// Every active root object of every loaded scene, the kept objects last.
void ForEachActiveRoot(const std::function<void(GameObject&)>& visit) {
    SceneManager& scenes = App::Current().Scenes();
    std::vector<Scene*> all;
    for (int i = 0; i < scenes.SceneCount(); ++i)
        all.push_back(&scenes.GetSceneAt(i));
    all.push_back(&scenes.DontDestroyOnLoadScene());
    for (Scene* scene : all)
        for (GameObject* root : scene->GetRootGameObjects())
            if (root->ActiveInHierarchy())
                visit(*root);
}

// Graphics of one sorting group in hierarchy order. The lists are kept from frame to frame, so that a steady
// frame collects its draw list without allocating.
void CollectGraphics(GameObject& object, Canvas* canvas, int group, std::vector<UiSystem::DrawGroup>& groups,
                     size_t& groupCount) {
    if (!object.ActiveSelf())
        return;
    if (Canvas* own = object.GetComponent<Canvas>()) {
        if (!own->Enabled())
            return;
        if (!canvas || own->OverrideSorting()) {
            group = static_cast<int>(groupCount++);
            if (groups.size() < groupCount)
                groups.emplace_back();
            groups[group].order = own->SortingOrder();
            groups[group].items.clear();
        }
        canvas = own;
    }
    if (canvas)
        for (const auto& component : object.Components())
            if (auto* graphic = dynamic_cast<Graphic*>(component.get()); graphic && graphic->Enabled())
                groups[group].items.push_back({graphic, canvas, groups[group].order});
    for (const auto& child : object.Children())
        CollectGraphics(*child, canvas, group, groups, groupCount);
}

void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& found) {
    if (!object.ActiveSelf())
        return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A canvas without a RectTransform was reported when it was enabled; it has no rectangle to lay out.
        if (dynamic_cast<RectTransform*>(&object.GetTransform()))
            found.push_back(canvas);
        return;
    }
    for (const auto& child : object.Children())
        CollectRootCanvases(*child, found);
}

}  // namespace

UiSystem& UiSystem::Current() {
    return App::Current().Local<UiSystem>();
}

UiSystem::UiSystem() {
    App::Current().OnPhase(LoopPhase::LateUpdate).Add([this] { EndOfFrame(); });
}

std::vector<DrawItem> UiSystem::DrawList() const {
    std::vector<DrawItem> list;
    DrawList(list);
    return list;
}

void UiSystem::DrawList(std::vector<DrawItem>& list) const {
    size_t groupCount = 0;
    SceneManager& scenes = App::Current().Scenes();
    auto collect = [&](const Scene& scene) {
        for (const auto& root : scene.Roots())
            if (root->ActiveInHierarchy())
                CollectGraphics(*root, nullptr, -1, _drawGroups, groupCount);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i)
        collect(scenes.GetSceneAt(i));
    collect(scenes.DontDestroyOnLoadScene());
    _drawOrder.clear();
    for (size_t i = 0; i < groupCount; ++i)
        _drawOrder.push_back(&_drawGroups[i]);
    // Insertion sort: stable like std::stable_sort, but with no buffer to allocate, and there are few groups.
    for (size_t i = 1; i < _drawOrder.size(); ++i)
        for (size_t j = i; j > 0 && _drawOrder[j]->order < _drawOrder[j - 1]->order; --j)
            std::swap(_drawOrder[j], _drawOrder[j - 1]);
    list.clear();
    for (const DrawGroup* group : _drawOrder)
        list.insert(list.end(), group->items.begin(), group->items.end());
}

std::vector<Canvas*> UiSystem::RootCanvases() const {
    std::vector<Canvas*> found;
    ForEachActiveRoot([&](GameObject& root) { CollectRootCanvases(root, found); });
    return found;
}

void UiSystem::FitRootCanvases() {
    for (Canvas* canvas : RootCanvases()) {
        if (!canvas->Enabled())
            continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scaler->Apply();
        canvas->FitToDisplay();
    }
}

void UiSystem::LayoutRootCanvases() {
    FitRootCanvases();
    for (Canvas* canvas : RootCanvases())
        LayoutRebuilder::ForceRebuildLayoutImmediate(RequireRectTransform(*canvas));
}

void UiSystem::EndOfFrame() {
    try {
        LayoutRootCanvases();
    } catch (const std::exception& e) {
        Log::Exception(e, "UI layout");
    }
    auto selectables = _selectables;
    for (Selectable* selectable : selectables)
        if (std::find(_selectables.begin(), _selectables.end(), selectable) != _selectables.end())
            selectable->UpdateSelectionState();
}

void UiSystem::AddSelectable(Selectable& selectable) {
    _selectables.push_back(&selectable);
}

void UiSystem::RemoveSelectable(Selectable& selectable) {
    std::erase(_selectables, &selectable);
}

}  // namespace engine::ui
