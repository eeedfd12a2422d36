#pragma once

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "screens/windows/TutorialElements.h"

namespace Client::Scripts::Tutorials {

// The tutorial window's dimmed background. It is drawn either with a see-through cut-out or plain; the
// visibility v (0-1) shows the cut-out drawing at alpha v and the plain one at 1 - v. Lifted objects draw
// five sorting steps above the window canvas, clear of the steps' own lifts. A cancelled fade stops where it
// stands without failing its awaiter.
class TutorialBackgroundWithVoid : public engine::Component, public Windows::ITutorialBackground {
  public:
    struct Parts {
        engine::ui::RectTransform* voidT = nullptr;
        engine::ui::CanvasGroup* baseCanvasGroup = nullptr;
        engine::ui::CanvasGroup* showVoidCanvasGroup = nullptr;
        engine::ui::CanvasGroup* fillVoidCanvasGroup = nullptr;
    };
    static constexpr int FRONT_ORDER_OFFSET = 5;

    TutorialBackgroundWithVoid() = default;
    explicit TutorialBackgroundWithVoid(const Parts& parts)
        : _voidT(parts.voidT),
          _baseCanvasGroup(parts.baseCanvasGroup),
          _showVoidCanvasGroup(parts.showVoidCanvasGroup),
          _fillVoidCanvasGroup(parts.fillVoidCanvasGroup) {}

    engine::ui::RectTransform* VoidT() const { return _voidT.Get(); }
    engine::ui::RectTransform* BaseT() const;

    // Stops a running cut-out tween; then at once or over the duration to 1 (enable) or 0.
    void SetEnableVoid(bool enable, bool anim, float duration);
    void SetVoidVisibility(float v);
    float VoidVisibility() const { return _voidVisibility; }
    engine::Task<> ShowAsync(float duration, engine::CancellationToken token = {});
    engine::Task<> HideAsync(float duration, engine::CancellationToken token = {});

    static void BringToFront(const engine::ui::Canvas& parentCanvas, engine::ui::RectTransform& obj);
    static void SendToBack(engine::ui::RectTransform& obj);

    // --- ITutorialBackground ---
    engine::ui::RectTransform& BaseLayer() override { return *BaseT(); }
    void SendBack(engine::ui::RectTransform& keyboardPanel) override { SendToBack(keyboardPanel); }

  private:
    engine::Task<> FadeAsync(float alpha, float duration, engine::CancellationToken token);

    engine::Ref<engine::ui::RectTransform> _voidT;
    engine::Ref<engine::ui::CanvasGroup> _baseCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _showVoidCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _fillVoidCanvasGroup;
    engine::TweenHandle _voidTween;
    float _voidVisibility = 0;
};

}  // namespace Client::Scripts::Tutorials
