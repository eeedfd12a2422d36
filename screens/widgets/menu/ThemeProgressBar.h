#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/tween/Sequence.h"
#include "screens/widgets/menu/ThemeCheckBox.h"

namespace Client::Widgets {

// The row of level boxes on the theme card: the boxes before the current index are done, the one at it is
// next to play, the rest closed. The boxes are made on the first Initialize (copies of the template) and
// kept: a later count only sets the states of the boxes there are. The row destroys its boxes with itself.
class ThemeProgressBar : public engine::Component {
  public:
    // An object of no scene whose ThemeCheckBox is copied for each level.
    std::shared_ptr<ThemeCheckBox> _checkBoxTemplate;
    engine::Ref<engine::Transform> _checkBoxesParent;

    void Initialize(std::int32_t currentIndex, std::int32_t countOfLevels);
    // Marks level currentIndex done after 0.5 s (starting the counter's sequence then and making the next box
    // next to play), pulses its box to 1.2 and back, then raises OnPlaySound. An empty handle, and nothing
    // changed, without boxes or for an index outside them.
    engine::Sequence AnimateCompleteLevel(std::int32_t currentIndex, engine::Sequence counterSequence);
    void PrepareToScaleUpAnimation();
    engine::Sequence GetScaleUpAnimation(float duration);
    engine::Sequence GetScaleDownAnimation(float duration);

    const std::vector<engine::Ref<ThemeCheckBox>>& CheckBoxes() const { return _checkBoxes; }
    engine::Event<>& OnPlaySound() { return _onPlaySound; }

  protected:
    void OnDestroy() override;

  private:
    engine::Sequence ScaleAll(float scale, float duration);

    std::vector<engine::Ref<ThemeCheckBox>> _checkBoxes;
    engine::Event<> _onPlaySound;
};

}  // namespace Client::Widgets
