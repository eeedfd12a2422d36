#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// The month's trophies over a progress bar: the bar fills with the month's completed levels up to the last
// goal, each trophy stands at its goal's place along it, grey until reached, gold once reached; a reached
// trophy not yet claimed takes taps and carries a dot. The counter reads "{count} of {last goal}".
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
    };
    void SetParts(const Parts& parts);

    // Places the trophies at their goals (as many as both lists give) and shows the count.
    void Init(std::int32_t count, const std::vector<std::int32_t>& goals, const std::vector<bool>& received);
    // The position of a count along the bar, 0 to 1: its share of the last goal.
    static float FillOf(std::int32_t count, const std::vector<std::int32_t>& goals);

    std::shared_ptr<engine::ui::Sprite> Icon(std::int32_t index) const;
    bool IsClaimable(std::int32_t index) const;
    float FillAmount() const;
    // A reached, unclaimed trophy was tapped: its index.
    engine::Event<std::int32_t>& OnTrophyClicked() { return _onTrophyClicked; }

  protected:
    void Awake() override;

  private:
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
    engine::Event<std::int32_t> _onTrophyClicked;
};

}  // namespace Client::Widgets
