#pragma once

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Object.h"
#include "engine/time/TimeSpan.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/providers/hints/HintsType.h"

namespace Client::Widgets {

// The gift tile: the gift's title, description and an icon of its kind. Ready, it is tinted in the active
// colour, shows its ready content and takes presses; waiting, it is tinted in the locked colour, shows the
// countdown and takes none. Every part but the button may be absent and is then skipped.
class FreeGiftButton : public engine::Component {
  public:
    using HintsType = ::Client::DataManger::AppDataProvider::Hints::HintsType;
    using GiftData = ::Client::DataManger::AppDataProvider::Hints::GiftData;

    struct Parts {
        engine::GameObject* freeIcon = nullptr;
        engine::GameObject* rewardIcon = nullptr;
        // The ready content per kind, and the one for a kind without its own.
        engine::GameObject* objFreeHint = nullptr;
        engine::GameObject* objBonusHint = nullptr;
        engine::GameObject* getGiftText = nullptr;
        // Both take the tint.
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* background = nullptr;
        engine::ui::Text* titleText = nullptr;
        engine::ui::Text* descriptionText = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Text* timer = nullptr;
    };
    void SetParts(const Parts& parts);

    engine::Color _lockedColor = engine::Color::FromBytes(190, 203, 218, 255);
    engine::Color _activeColor = engine::Color::FromBytes(255, 169, 89, 255);

    // The kind, the title and the description; an empty description is hidden.
    void Initialize(const GiftData& data);
    // Shows the free icon for a free hint and the reward icon for bonus hints.
    void SetHintType(HintsType type);
    void SetAvailableState();
    void SetTimerState();
    // Whole hours (past a day too), minutes and seconds: "26:05:09".
    void SetTimer(engine::TimeSpan span);

    engine::ui::Button* Button() const { return _button.Get(); }
    HintsType CurrentHintsType() const { return _currentHintsType; }

  protected:
    void OnDestroy() override;

  private:
    void Tint(engine::Color color);
    // Hides the ready contents, then gives the current kind's (or the fallback) the visibility.
    void SetReadyContent(bool visible);

    HintsType _currentHintsType = HintsType::FreeHint;
    engine::Ref<engine::GameObject> _freeIcon;
    engine::Ref<engine::GameObject> _rewardIcon;
    engine::Ref<engine::GameObject> _objFreeHint;
    engine::Ref<engine::GameObject> _objBonusHint;
    engine::Ref<engine::GameObject> _getGiftText;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<engine::ui::Text> _descriptionText;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Text> _timer;
};

}  // namespace Client::Widgets
