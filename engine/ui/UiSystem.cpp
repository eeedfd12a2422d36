#include "engine/ui/UiSystem.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/loop/App.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {
namespace {

// Every active root object of every loaded scene, the kept objects last.
template <class Visit>
void ForEachActiveRoot(Visit&& visit) {
    SceneManager& scenes = App::Current().Scenes();
    auto inScene = [&](const Scene& scene) {
        for (const auto& root : scene.Roots())
            if (root->ActiveInHierarchy())
                visit(*root);
    };
    for (int i = 0; i < scenes.SceneCount(); ++i)
        inScene(scenes.GetSceneAt(i));
    inScene(scenes.DontDestroyOnLoadScene());
}

// What the groups and masks on the walk's path do to a graphic below them, combined innermost first as
// CombinedGroupState and CombinedClipRect combine them.
struct PathEffect {
    float alpha = 1;
    std::optional<Rect> clip;
};

float CombinedAlpha(const std::vector<UiSystem::DrawPath::Group>& groups) {
    GroupState state;
    for (size_t end = groups.size(); end > 0;) {
        // The groups of one object count in their order on it; a group ignoring its parents stops after them.
        size_t begin = end;
        while (begin > 0 && groups[begin - 1].owner == groups[end - 1].owner)
            --begin;
        bool stop = false;
        for (size_t i = begin; i < end; ++i) {
            state.Add(*groups[i].group);
            stop = stop || groups[i].group->IgnoreParentGroups();
        }
        if (stop)
            break;
        end = begin;
    }
    return state.alpha;
}

std::optional<Rect> CombinedClip(const std::vector<const RectMask2D*>& masks) {
    std::optional<Rect> clip;
    for (auto mask = masks.rbegin(); mask != masks.rend(); ++mask)
        IntersectClip(clip, (*mask)->WorldClipRect());
    return clip;
}

// Graphics of one sorting group in hierarchy order, each with the effect of the groups and masks above it.
// The lists are kept from frame to frame, so that a steady frame collects its draw list without allocating.
void CollectGraphics(GameObject& object, Canvas* canvas, int group, std::vector<UiSystem::DrawGroup>& groups,
                     size_t& groupCount, UiSystem::DrawPath& path, PathEffect effect) {
    if (!object.ActiveSelf())
        return;
    const std::uint8_t roles = object.ComponentRoles();
    if (roles & Component::kCanvasRole)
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
    const size_t groupsBefore = path.groups.size(), masksBefore = path.masks.size();
    if (roles & (Component::kCanvasGroupRole | Component::kRectMaskRole)) {
        bool maskSeen = false;
        for (const auto& component : object.Components()) {
            if (component->IsDestroyed())
                continue;
            if (component->Roles() & Component::kCanvasGroupRole) {
                if (component->IsActiveAndEnabled())
                    path.groups.push_back({&object, static_cast<const CanvasGroup*>(component.get())});
            } else if ((component->Roles() & Component::kRectMaskRole) && !maskSeen) {
                // The object's first mask decides, as GetComponent finds it.
                maskSeen = true;
                if (component->IsActiveAndEnabled())
                    path.masks.push_back(static_cast<const RectMask2D*>(component.get()));
            }
        }
        if (path.groups.size() != groupsBefore)
            effect.alpha = CombinedAlpha(path.groups);
        if (path.masks.size() != masksBefore)
            effect.clip = CombinedClip(path.masks);
    }
    if (canvas && (roles & Component::kGraphicRole))
        for (const auto& component : object.Components())
            if ((component->Roles() & Component::kGraphicRole) && component->Enabled())
                groups[group].items.push_back({static_cast<Graphic*>(component.get()), canvas,
                                               groups[group].order, effect.alpha, effect.clip});
    for (const auto& child : object.Children())
        CollectGraphics(*child, canvas, group, groups, groupCount, path, effect);
    path.groups.resize(groupsBefore);
    path.masks.resize(masksBefore);
}

void CollectRootCanvases(GameObject& object, std::vector<Canvas*>& found) {
    if (!object.ActiveSelf())
        return;
    if (Canvas* canvas = object.GetComponent<Canvas>()) {
        // A canvas without a RectTransform was reported when it was enabled; it has no rectangle to lay out.
        if (AsRectTransform(&object.GetTransform()))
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
                CollectGraphics(*root, nullptr, -1, _drawGroups, groupCount, _drawPath, {});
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
    RootCanvases(found);
    return found;
}

void UiSystem::RootCanvases(std::vector<Canvas*>& found) const {
    found.clear();
    ForEachActiveRoot([&](GameObject& root) { CollectRootCanvases(root, found); });
}

void UiSystem::FitRootCanvases() {
    RootCanvases(_rootCanvases);
    // By index: a listener of a canvas's new size may fit the canvases again.
    for (size_t i = 0; i < _rootCanvases.size(); ++i) {
        Canvas* canvas = _rootCanvases[i];
        if (!canvas->Enabled())
            continue;
        if (CanvasScaler* scaler = canvas->GetComponent<CanvasScaler>(); scaler && scaler->Enabled())
            scaler->Apply();
        canvas->FitToDisplay();
    }
}

void UiSystem::LayoutRootCanvases() {
    FitRootCanvases();
    // New text metrics measure every text anew.
    const std::uint64_t metrics = TextMetrics::Generation();
    const bool remeasure = metrics != _metricsGeneration;
    _metricsGeneration = metrics;
    for (size_t i = 0; i < _rootCanvases.size(); ++i) {
        RectTransform& rect = RequireRectTransform(*_rootCanvases[i]);
        if (remeasure)
            rect.MarkLayoutForRebuild();
        LayoutRebuilder::RebuildMarkedLayouts(rect);
    }
}

void UiSystem::EndOfFrame() {
    try {
        LayoutRootCanvases();
    } catch (const std::exception& e) {
        Log::Exception(e, "UI layout");
    }
    // A transition may add or remove controls: the pass goes over a copy, in which a removed one is cleared.
    _selectablesPassed = _selectables;
    for (Selectable* selectable : _selectablesPassed)
        if (selectable)
            selectable->UpdateSelectionState();
    _selectablesPassed.clear();
}

void UiSystem::AddSelectable(Selectable& selectable) {
    _selectables.push_back(&selectable);
}

void UiSystem::RemoveSelectable(Selectable& selectable) {
    std::erase(_selectables, &selectable);
    std::replace(_selectablesPassed.begin(), _selectablesPassed.end(), &selectable,
                 static_cast<Selectable*>(nullptr));
}

}  // namespace engine::ui
