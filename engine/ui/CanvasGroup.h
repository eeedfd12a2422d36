#pragma once

#include "engine/object/Component.h"

namespace engine::ui {

// Settings shared by everything under an object: an alpha that multiplies the alpha of every graphic below,
// whether the controls below take input, and whether the graphics below catch rays. Nested groups combine
// (alphas multiply, the flags must all be set) up to a group that ignores its parent groups.
struct GroupState;

class CanvasGroup : public Component {
  public:
    CanvasGroup() : Component(kCanvasGroupRole) {}
    float Alpha() const { return _alpha; }
    // Clamped to 0..1.
    void SetAlpha(float alpha);
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value) { _interactable = value; }
    bool BlocksRaycasts() const { return _blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { _blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return _ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value) { _ignoreParentGroups = value; }

  private:
    float _alpha = 1;
    bool _interactable = true;
    bool _blocksRaycasts = true;
    bool _ignoreParentGroups = false;
};

// The combined effect of the active and enabled canvas groups on an object and above it.
struct GroupState {
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;

    // Adds one more group, the next one out.
    void Add(const CanvasGroup& group);
};
GroupState CombinedGroupState(const GameObject& object);

}  // namespace engine::ui
