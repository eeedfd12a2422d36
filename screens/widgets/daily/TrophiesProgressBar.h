#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// The month's trophies over a progress bar: the bar fills with the month's completed levels up to the last
// goal, each trophy stands at its goal's place along it, grey until claimed, gold once claimed; a reached
// trophy not yet claimed takes taps and carries a dot. The counter reads "{count} of {last goal}". The fill
// moves in step with the count when animated: a full bar's move takes the full-fill duration.
class TrophiesProgressBar : public engine::Component {
  public:
    static constexpr int TROPHIES = 3;

    struct Trophy {
        engine::ui::RectTransform* slot = nullptr;
        engine::ui::Image* icon = nullptr;
        engine::ui::Button* button = nullptr;
        engine::GameObject* claimDot = nullptr;
    };
    struct Parts {
        engine::ui::Image* fill = nullptr;
        engine::ui::Text* counter = nullptr;
        std::array<Trophy, TROPHIES> trophies{};
        std::shared_ptr<engine::ui::Sprite> activeIcon;
        std::shared_ptr<engine::ui::Sprite> inactiveIcon;
    };
    void SetParts(const Parts& parts);

    // Places the trophies at their goals (as many as both lists give), shows the count and fills to it.
    void Init(std::int32_t count, const std::vector<std::int32_t>& goals, const std::vector<bool>& received);
    // As Init, leaving the fill where it stands (AnimateProgressAsync moves it).
    void Reinit(std::int32_t count, const std::vector<std::int32_t>& goals,
                const std::vector<bool>& received);
    // The fill shows one level less than the count, for the won level's refill.
    void PrepareProgressBarForAnimationsIfNeeded();
    // Moves the fill to the count's place over fullFillDuration x the distance; cancelled, it ends there.
    engine::Task<> AnimateProgressAsync(float fullFillDuration, engine::CancellationToken token);
    // The position of a count along the bar, 0 to 1: its share of the last goal.
    static float FillOf(std::int32_t count, const std::vector<std::int32_t>& goals);

    // The claimed look of a trophy, and the look of one not claimed.
    std::shared_ptr<engine::ui::Sprite> ActiveIcon() const { return _activeIcon; }
    std::shared_ptr<engine::ui::Sprite> InactiveIcon() const { return _inactiveIcon; }
    std::shared_ptr<engine::ui::Sprite> Icon(std::int32_t index) const;
    bool IsClaimable(std::int32_t index) const;
    float FillAmount() const;
    // A reached, unclaimed trophy was tapped: its index.
    engine::Event<std::int32_t>& OnTrophyClicked() { return _onTrophyClicked; }

  protected:
    void Awake() override;

    void OnDestroy() override { _fillTween.Kill(); }

  private:
    void SetFill(float fill);

    engine::Ref<engine::ui::Image> _fill;
    engine::Ref<engine::ui::Text> _counter;
    struct TrophyRefs {
        engine::Ref<engine::ui::RectTransform> slot;
        engine::Ref<engine::ui::Image> icon;
        engine::Ref<engine::ui::Button> button;
        engine::Ref<engine::GameObject> claimDot;
    };
    std::array<TrophyRefs, TROPHIES> _trophies;
    std::array<bool, TROPHIES> _claimable{};
    std::shared_ptr<engine::ui::Sprite> _activeIcon;
    std::shared_ptr<engine::ui::Sprite> _inactiveIcon;
    std::int32_t _count = 0;
    std::vector<std::int32_t> _goals;
    engine::Tween _fillTween;
    engine::Event<std::int32_t> _onTrophyClicked;
};

}  // namespace Client::Widgets
