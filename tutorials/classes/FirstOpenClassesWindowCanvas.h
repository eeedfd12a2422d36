#pragma once

#include "engine/math/Color.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/windows/BaseWindowAnimatedMultiple.h"

namespace Client::Scripts::Tutorials::Classes {

// The two-page pop-up that explains classes the first time the classes screen opens. One button turns the
// page, then closes; it takes no tap while the page turns. The window rises from below while fading in and
// sinks while fading out.
class FirstOpenClassesWindowCanvas : public Orvanta::UI::BaseWindowAnimatedMultiple {
  public:
    // The dot of the current page and the other one, shared by every pop-up.
    inline static engine::Color activeColor = engine::Color::FromBytes(255, 209, 89, 255);
    inline static engine::Color inactiveColor = engine::Color::FromBytes(154, 162, 188, 255);

    struct Parts {
        engine::ui::CanvasGroup* group1 = nullptr;
        engine::ui::CanvasGroup* group2 = nullptr;
        engine::ui::RectTransform* group1Transform = nullptr;
        engine::ui::RectTransform* group2Transform = nullptr;
        engine::ui::Image* dot1 = nullptr;
        engine::ui::Image* dot2 = nullptr;
        engine::ui::Button* switchButton = nullptr;
        engine::ui::Text* descriptionStep1_1Text = nullptr;
        engine::ui::Text* descriptionStep1_2Text = nullptr;
        engine::ui::Text* descriptionStep2Text = nullptr;
    };
    void SetParts(const Parts& parts);

    float transitionDuration = 0.5f;
    float offscreenOffset = 1080;

    // True until the button is tapped on the second page.
    bool IsShown() const { return _isShown; }
    bool FirstClickDone() const { return _firstClickDone; }

    engine::Sequence Show() override;
    engine::Sequence Hide() override;

    // Page 1 shown and touchable at its place, page 2 hidden off to the right, dot 1 current.
    void SetupInitialState();
    // Colours dot 1 (activeDot 1) or dot 2 as the current one.
    void SetDotStates(int activeDot);
    void OnSwitchClicked();
    // Turns to page 2 over transitionDuration; the button is touchable again once the turn has ended.
    void SwitchToSecondGroup();
    static engine::Tween DOFadeCanvasGroup(engine::ui::CanvasGroup& group, float alpha, float duration);

    static constexpr float kWindowDuration = 0.3f;

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    static void SetPage(engine::ui::CanvasGroup& group, bool shown);

    engine::Ref<engine::ui::CanvasGroup> _group1;
    engine::Ref<engine::ui::CanvasGroup> _group2;
    engine::Ref<engine::ui::RectTransform> _group1Transform;
    engine::Ref<engine::ui::RectTransform> _group2Transform;
    engine::Ref<engine::ui::Image> _dot1;
    engine::Ref<engine::ui::Image> _dot2;
    engine::Ref<engine::ui::Button> _switchButton;
    engine::Ref<engine::ui::Text> _descriptionStep1_1Text;
    engine::Ref<engine::ui::Text> _descriptionStep1_2Text;
    engine::Ref<engine::ui::Text> _descriptionStep2Text;
    bool _firstClickDone = false;
    bool _isShown = true;
};

}  // namespace Client::Scripts::Tutorials::Classes
