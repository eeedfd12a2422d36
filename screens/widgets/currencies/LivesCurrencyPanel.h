#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/di/IObjectResolver.h"
#include "engine/event/Event.h"
#include "engine/time/TimeSpan.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Sprite.h"
#include "gameplay/lives/LivesController.h"
#include "screens/widgets/currencies/CurrencyItemPanel.h"

namespace Client::Widgets {

// The lives in the header, in one of four looks: hidden while lives are switched off; the count with the
// plain icon; the count with a countdown to the next life; the remaining unlimited time. The button is
// interactable, and the plus mark shown, exactly while a life can be added. The labels follow the
// controller's once-a-second timer events; a restored life pulses the panel.
class LivesCurrencyPanel : public CurrencyItemPanel, public engine::di::IInjectable {
  public:
    // The lives controller of the container, when it has one.
    void InjectFrom(engine::di::IObjectResolver& resolver) override;
    static constexpr float TEXT_PREFERRED_WIDTH_ENABLE = 105.0f;
    static constexpr float TEXT_PREFERRED_WIDTH_DISABLE = -1.0f;
    static constexpr int PADDING_RIGHT_WITH_PLUS = 84;
    static constexpr int PADDING_RIGHT_WITHOUT_PLUS = 30;
    static constexpr float PULSE_UP = 0.2f;
    static constexpr float PULSE_HOLD = 0.1f;
    static constexpr float PULSE_DOWN = 0.2f;

    struct LivesParts {
        engine::ui::CanvasGroup* simpleIcon = nullptr;
        engine::ui::CanvasGroup* timerIcon = nullptr;
        engine::ui::CanvasGroup* unlimitedIcon = nullptr;
        engine::ui::Image* background = nullptr;
        std::shared_ptr<engine::ui::Sprite> simplePanelBg;
        std::shared_ptr<engine::ui::Sprite> timerPanelBg;
        engine::GameObject* plus = nullptr;  // optional
        engine::ui::LayoutElement* textLayoutElement = nullptr;
        engine::ui::HorizontalLayoutGroup* layoutGroup = nullptr;  // optional
    };
    void SetLivesParts(const LivesParts& parts);

    std::shared_ptr<Orvanta::Core::Lives::LivesController> LivesController;

    void OnActivate() override;
    void OnDeactivate() override;
    void UpdateView() override;

    // The running restore pulse, if any.
    const engine::Sequence& RestorePulse() const { return _animation; }

  protected:
    void OnDestroy() override;

  private:
    void UpdateUnlimitedTimer(engine::TimeSpan left);
    void UpdateRestoreTimer(engine::TimeSpan left);
    void RestoreAnimation();
    void SetIcons(float simple, float timer, float unlimited);

    engine::Ref<engine::ui::CanvasGroup> _simpleIconCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _timerIconCanvasGroup;
    engine::Ref<engine::ui::CanvasGroup> _unlimitedIconCanvasGroup;
    engine::Ref<engine::ui::Image> _bg;
    std::shared_ptr<engine::ui::Sprite> _simplePanelBg;
    std::shared_ptr<engine::ui::Sprite> _timerPanelBg;
    engine::Ref<engine::GameObject> _plus;
    engine::Ref<engine::ui::LayoutElement> _textLayoutElement;
    engine::Ref<engine::ui::HorizontalLayoutGroup> _layoutGroup;
    engine::Sequence _animation;
    // The controller the subscriptions were made on, so they are removed from it even if it is replaced.
    std::shared_ptr<Orvanta::Core::Lives::LivesController> _subscribed;
    std::array<engine::HandlerId, 6> _subscriptions{};
};

}  // namespace Client::Widgets
