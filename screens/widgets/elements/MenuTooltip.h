#pragma once

#include <functional>
#include <memory>

#include "engine/event/Event.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenTask.h"
#include "engine/ui/Button.h"
#include "ui/tooltips/KitTooltipStatic.h"

namespace Client::Widgets {

// The tooltip that parts of a menu pop up: the kit's static tooltip that closes itself 8 s after its last
// show, or when its close button is tapped (with the click sound, which the owning screen plays).
class MenuTooltip : public Orvanta::UI::Tooltips::KitTooltipStatic {
  public:
    static constexpr float kAutoCloseSeconds = 8;

    void SetCloseButton(engine::ui::Button* closeButton) { _closeButton = closeButton; }
    engine::ui::Button* CloseButton() const { return _closeButton.Get(); }

    // Raised when a tap closes the tooltip.
    engine::Event<>& OnPlayClickSound() { return _onPlayClickSound; }

    // A tap on the close button closes the tooltip with the click sound. Arming it again while armed does not
    // add a second listener.
    void InitClose();

    // Shows the tooltip with the request and (re)starts its 8 s close; the task ends when that close is done,
    // and as cancelled when a later show, a close or the token stops it first.
    template <class T>
    engine::Task<> ShowAsync(const Orvanta::UI::Tooltips::KitTooltipDynamicData<T>& data,
                             engine::CancellationToken token) {
        _sequence.Kill();
        Show(data);
        _sequence = engine::Sequence::Create();
        _sequence.AppendInterval(kAutoCloseSeconds).OnComplete([this] { Close(); });
        return engine::tween::AwaitCompletion(_sequence, token);
    }

    void Close();
    void CloseWithSound();

  protected:
    void OnDestroy() override;

  private:
    engine::Ref<engine::ui::Button> _closeButton;
    engine::Sequence _sequence;
    engine::Event<> _onPlayClickSound;
};

// A window's tooltip: the copy of the template made under the window on first use, whose click sound goes to
// onClickSound; the copy made before otherwise. Null without either.
MenuTooltip* EnsureWindowTooltip(engine::Ref<MenuTooltip>& tooltip,
                                 const std::shared_ptr<MenuTooltip>& prefab, engine::Transform& window,
                                 std::function<void()> onClickSound);

}  // namespace Client::Widgets
