#pragma once

#include <optional>

#include "engine/event/Event.h"
#include "engine/math/Vector.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/tooltips/KitTooltipBase.h"
#include "ui/tooltips/KitTooltipDynamicData.h"

namespace Orvanta::UI::Tooltips {

// A tooltip that fades and slides in, may close itself after a time, and closes when the player releases
// the pointer anywhere or drags it past the drag threshold. A release in the frame a show began is not a
// dismissal: clicks are dispatched before Update, so the release of the click that opened the tooltip
// would otherwise close it at once.
class KitTooltipDynamic : public KitTooltipBase {
  public:
    static constexpr float AnimationDuration = 0.3f;
    static constexpr float BodyAnimationOffsetY = 21;

    engine::Ref<engine::ui::CanvasGroup> canvasGroup;

    // Shows the tooltip; ends when the show sequence ends (with a CloseAfter, once that wait has run out),
    // or is stopped by the token or by a close.
    template <class T>
    engine::Task<> ShowAsync(const KitTooltipDynamicData<T>& data, engine::CancellationToken token = {}) {
        BeginShow();
        InitContent(data);
        InitPosition(data);
        return PlayShow(data.CloseAfter, std::move(token));
    }

    // True from the start of a show until the start of a close.
    bool Shown() const { return _shown; }
    // Raised when a close has finished.
    engine::Event<>& OnClose() { return _onClose; }

  protected:
    // Closes the tooltip; ends when the close sequence ends, or is stopped by the token or by a new show.
    // The timer and the dismissal start it without a token.
    engine::Task<> CloseAsync(engine::CancellationToken token = {});

    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void BeginShow();
    engine::Task<> PlayShow(engine::TimeSpan closeAfter, engine::CancellationToken token);
    void StopTween();

    engine::Sequence _tween;
    bool _shown = false;
    std::optional<engine::Vector2> _pointerPressPos;
    int _showFrame = -1;
    bool _destroyed = false;
    engine::Event<> _onClose;
};

}  // namespace Orvanta::UI::Tooltips
