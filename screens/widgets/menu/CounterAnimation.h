#pragma once

#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace Client::Widgets {

// A level counter, the current number with "/total" beside it, that can roll over to a new number: the top
// label (resting above the current one) moves down into its place while the current one moves down and fades
// out. Nothing puts the labels back afterwards. A missing label only leaves out its part.
class CounterAnimation : public engine::Component {
  public:
    static constexpr float kRollSeconds = 0.35f;

    engine::Ref<engine::ui::Text> _currentCounterText;
    engine::Ref<engine::ui::Text> _rightCounterText;
    engine::Ref<engine::ui::Text> _fakeTextForSize;  // holds the current number and gives the counter its width
    engine::Ref<engine::ui::Text> _topTextForAnimation;

    void SetCounterText(const std::string& text);
    void SetCounterText(const std::string& text, std::int32_t countOfLevels);
    // The roll to value, paused: the caller starts it. The sizing label takes the new number half a roll
    // after the roll ends.
    engine::Sequence PlayAnimation(std::int32_t value);
};

}  // namespace Client::Widgets
