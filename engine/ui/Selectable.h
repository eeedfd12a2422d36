#pragma once

#include <memory>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine::ui {

class Image;

// The look of a control: disabled when it is not interactable (itself or through a canvas group above),
// pressed while a pointer holds it, selected while the event system has it selected, highlighted while a
// pointer is over it, normal otherwise.
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

enum class Transition {
    None,
    ColorTint,   // the target graphic's tint fades to the state's colour
    SpriteSwap,  // the target image shows the state's sprite
};

struct ColorBlock {
    Color normalColor = Color::White();
    Color highlightedColor = Color::FromBytes(245, 245, 245);
    Color pressedColor = Color::FromBytes(200, 200, 200);
    Color selectedColor = Color::FromBytes(245, 245, 245);
    Color disabledColor = Color::FromBytes(200, 200, 200, 128);
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;  // unscaled seconds
};

// The sprites of the states for a sprite swap; the normal state shows the image's own sprite.
struct SpriteState {
    std::shared_ptr<Sprite> highlightedSprite;
    std::shared_ptr<Sprite> pressedSprite;
    std::shared_ptr<Sprite> selectedSprite;
    std::shared_ptr<Sprite> disabledSprite;
};

// The base of the controls. It follows pointer enter, exit, down and up and the selection, and whenever the
// state changes it calls DoStateTransition, which subclasses may replace (the default plays the transition).
// States that change without an event (an interactable flag of a canvas group) are caught at the end of the
// frame. Enabling the control applies its state at once; disabling it clears its state at once
// (InstantClearState).
class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool Interactable() const { return _interactable; }
    void SetInteractable(bool value);
    // Interactable itself and through every canvas group above.
    bool IsInteractable() const;
    const Ref<Graphic>& TargetGraphic() const { return _targetGraphic; }
    void SetTargetGraphic(Graphic* graphic) { _targetGraphic = graphic; }
    Transition GetTransition() const { return _transition; }
    void SetTransition(Transition transition) { _transition = transition; }
    const ColorBlock& Colors() const { return _colors; }
    void SetColors(const ColorBlock& colors) { _colors = colors; }
    const SpriteState& GetSpriteState() const { return _spriteState; }
    void SetSpriteState(SpriteState state) { _spriteState = std::move(state); }
    // The target graphic when it is an image.
    Image* GetImage() const;

    SelectionState CurrentSelectionState() const;
    // Makes this control the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

  protected:
    bool IsPressed() const { return IsActiveAndEnabled() && _pointerDown && IsInteractable(); }
    bool IsHighlighted() const { return IsActiveAndEnabled() && _pointerInside && IsInteractable(); }

    // Shows a state; instant skips fades.
    virtual void DoStateTransition(SelectionState state, bool instant);
    // Forgets pointer and selection flags and shows the normal state at once.
    virtual void InstantClearState();
    // Calls DoStateTransition when the state differs from the one last shown.
    void EvaluateAndTransitionToSelectionState();

    void OnEnable() override;
    void OnDisable() override;

  private:
    friend class UiSystem;
    void UpdateSelectionState() { EvaluateAndTransitionToSelectionState(); }

    bool _interactable = true;
    Ref<Graphic> _targetGraphic;
    Transition _transition = Transition::ColorTint;
    ColorBlock _colors;
    SpriteState _spriteState;

    bool _pointerDown = false;
    bool _pointerInside = false;
    bool _hasSelection = false;
    SelectionState _shownState = SelectionState::Normal;
};

}  // namespace engine::ui
