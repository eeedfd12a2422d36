#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"

namespace Client::Widgets {

// Fades a scroll bar's handle out half a second after scrolling stops and shows it again while scrolling.
// The engine has no scroll bar control: the handle is an image the screen places beside its scroll view.
class ScrollBarHideAnimation : public engine::Component {
  public:
    static constexpr float VELOCITY_THRESHOLD = 5.0f;
    static constexpr float DURATION = 0.3f;
    static constexpr float DELAY = 0.5f;

    void SetParts(engine::ui::ScrollRect* scroll, engine::ui::Image* handle) {
        _scrollRect = scroll;
        _handle = handle;
    }

    // Follows the scroll view and starts hiding the handle at once.
    void InitAnimation();

  protected:
    void OnDestroy() override;

  private:
    void OnScroll(engine::Vector2 position);
    void StartHide();

    engine::Ref<engine::ui::ScrollRect> _scrollRect;
    engine::Ref<engine::ui::Image> _handle;
    engine::Tween _fadeTween;
    bool _isScrolling = false;
};

}  // namespace Client::Widgets
