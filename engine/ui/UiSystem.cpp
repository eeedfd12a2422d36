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

struct SortGroup {
    int order;
    std::vector<DrawItem> items;
};

void CollectGraphics(GameObject& object, Canvas* canvas, int group, std::vector<SortGroup>& groups) {
    if (!object.ActiveSelf())
        return;
    if (Canvas* own = object.GetComponent<Canvas>()) {
        if (!own->Enabled())
            return;
        if (!canvas || own->OverrideSorting()) {
            group = static_cast<int>(groups.size());
            groups.push_back({own->SortingOrder(), {}});
        }
        canvas = own;
    }
    if (canvas)
        for (Graphic* graphic : object.GetComponents<Graphic>())
            if (graphic->Enabled())
                groups[group].items.push_back({graphic, canvas, groups[group].order});
    for (const auto& child : object.Children())
        CollectGraphics(*child, canvas, group, groups);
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
    std::vector<SortGroup> groups;
    ForEachActiveRoot([&](GameObject& root) { CollectGraphics(root, nullptr, -1, groups); });
    std::stable_sort(groups.begin(), groups.end(),
                     [](const SortGroup& a, const SortGroup& b) { return a.order < b.order; });
    std::vector<DrawItem> list;
    for (const SortGroup& group : groups)
        list.insert(list.end(), group.items.begin(), group.items.end());
    return list;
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
