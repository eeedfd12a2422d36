#pragma once

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gametools/Reward.h"

namespace Client::Widgets {

// A panel that shows a coin reward ("+20"), slides in, pulses the coins and shrinks away. Rewards of other
// currencies are not shown.
class RewardsPanel : public engine::Component {
  public:
    static constexpr int COINS_CURRENCY_TYPE = 1;
    static constexpr float SHOW_DURATION = 0.3f;
    static constexpr float HIDE_DURATION = 0.4f;
    static constexpr float HIDE_SCALE = 0.74f;
    static constexpr float PULSE_STEP = 0.2f;
    static constexpr float PULSE_SCALE = 1.3f;

    struct Parts {
        engine::ui::RectTransform* rewardRectTransform = nullptr;
        engine::ui::CanvasGroup* rewardCanvasGroup = nullptr;
        engine::ui::RectTransform* rewardCoinsRectTransform = nullptr;
        engine::GameObject* rewardCoins = nullptr;
        engine::ui::Text* rewardCoinsText = nullptr;
    };
    void SetParts(const Parts& parts);

    // Each reward in order; none shows nothing.
    void SetRewards(const std::vector<Core::Reward>* rewards);
    void SetReward(int currencyType, int count);

    // Fades in from 0 while rising from the anchored height offset to 0, both over 0.3 s.
    engine::Sequence Show(float offset);
    void ShowFast();
    // Shrinks to 0.74 in 0.4 s; the opacity stays.
    engine::Sequence Hide();
    // Pulses the coins to 1.3 and back, 0.2 s each way, when they show; else an empty sequence.
    engine::Sequence RewardsAnimation();
    // At the offset, full size, transparent, the coins hidden.
    void ResetView(float offset);

    engine::ui::Text* CoinsText() const { return _rewardCoinsText.Get(); }
    engine::GameObject* Coins() const { return _rewardCoins.Get(); }

  private:
    engine::Ref<engine::ui::RectTransform> _rewardRectTransform;
    engine::Ref<engine::ui::CanvasGroup> _rewardCanvasGroup;
    engine::Ref<engine::ui::RectTransform> _rewardCoinsRectTransform;
    engine::Ref<engine::GameObject> _rewardCoins;
    engine::Ref<engine::ui::Text> _rewardCoinsText;
};

}  // namespace Client::Widgets
