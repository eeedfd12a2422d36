#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// The base of the header's currency panels: a button with a value label and an optional countdown. The
// owner activates a panel when it starts to show and deactivates it when hidden, once each.
class CurrencyItemPanel : public engine::Component {
  public:
    // The peak scale of the restore pulse.
    static constexpr engine::Vector3 RESTORE_ANIM_SCALE{1.1f, 1.1f, 1.0f};

    struct Parts {
        engine::ui::Button* button = nullptr;
        engine::ui::Text* text = nullptr;
        engine::GameObject* restoreTimerWrapper = nullptr;  // shown only while a countdown runs
        engine::ui::Text* restoreTimerText = nullptr;
    };
    void SetItemParts(const Parts& parts);

    virtual void OnActivate();
    virtual void UpdateView() {}
    virtual void OnDeactivate() {}

    engine::ui::Button* Button() const { return _button.Get(); }
    engine::ui::Text* ValueText() const { return _text.Get(); }
    engine::GameObject* RestoreTimerWrapper() const { return _restoreTimerWrapper.Get(); }
    engine::ui::Text* RestoreTimerText() const { return _restoreTimerText.Get(); }

  protected:
    // The start-up step: the button's clicks go to OnClick.
    void Start() override;
    virtual void OnClick() {}

    std::string _placement;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _text;
    engine::Ref<engine::GameObject> _restoreTimerWrapper;
    engine::Ref<engine::ui::Text> _restoreTimerText;
};

}  // namespace Client::Widgets
