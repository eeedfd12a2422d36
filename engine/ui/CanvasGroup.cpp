#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/object/GameObject.h"

namespace engine::ui {

void CanvasGroup::SetAlpha(float alpha) {
    _alpha = std::clamp(alpha, 0.0f, 1.0f);
}

GroupState CombinedGroupState(const GameObject& object) {
    GroupState state;
    for (const GameObject* current = &object; current; current = current->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : current->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled())
                continue;
            state.alpha *= group->Alpha();
            state.interactable = state.interactable && group->Interactable();
            state.blocksRaycasts = state.blocksRaycasts && group->BlocksRaycasts();
            stop = stop || group->IgnoreParentGroups();
        }
        if (stop)
            break;
    }
    return state;
}

}  // namespace engine::ui
