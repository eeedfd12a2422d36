/*
 * Combines the canvas groups on an object and its ancestors into one state, walking outwards:
 * alphas multiply, so 0.5 inside 0.5 gives 0.25, and one false flag makes the result false.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

void GroupState::Add(const CanvasGroup& group) {
    alpha *= group.Alpha();
    interactable = interactable && group.Interactable();
    blocksRaycasts = blocksRaycasts && group.BlocksRaycasts();
}

GroupState CombinedGroupState(const GameObject& object) {
    GroupState state;
    for (const GameObject* current = &object; current; current = current->Parent()) {
        if (!(current->ComponentRoles() & Component::kCanvasGroupRole))
            continue;
        bool stop = false;
        for (const auto& component : current->Components()) {
            if (!(component->Roles() & Component::kCanvasGroupRole) || component->IsDestroyed())
                continue;
            // The cast is unchecked and relies on the role flag, which the CanvasGroup constructor
            // sets.
            const auto& group = static_cast<const CanvasGroup&>(*component);
            // A disabled group is skipped entirely, so its wish to ignore parent groups has no
            // effect either.
            if (!group.IsActiveAndEnabled())
                continue;
            state.Add(group);
            stop = stop || group.IgnoreParentGroups();
        }
        if (stop)
            break;
    }
    return state;
}

}  // namespace engine::ui
