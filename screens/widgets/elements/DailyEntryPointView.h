/*
 * Declares a menu card that owns none of its widgets. The caller hands them over in one struct
 * through SetParts, and Init then writes the date and the locked or unlocked look into them, so
 * the parts must be set first. The appearance methods come from IAppearable, which lets code that
 * knows only that interface move the card in.
 */
#pragma once

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/widgets/buttons/IAppearable.h"

namespace Client::Widgets {

// The main menu's card into the daily puzzles: today's date, and a button that looks locked until the daily
// mode opens. It slides in from the right, half a screen away, fading in.
class DailyEntryPointView : public engine::Component, public IAppearable {
  public:
    // The month number counts from zero: on 7 March the key is "month_2", as the test's "M2 7"
    // shows.
    static constexpr const char* MONTH_FORMAT = "month_{0}";

    // Each part may stay null. The test fills only the date, the button background and the lock,
    // and Init still works with these.
    struct Parts {
        engine::ui::Image* background = nullptr;
        engine::ui::Button* button = nullptr;
        engine::ui::Image* calendarIcon = nullptr;
        engine::ui::Text* title = nullptr;
        engine::ui::Text* date = nullptr;
        engine::ui::Image* buttonImage = nullptr;
        engine::ui::Text* buttonText = nullptr;
        engine::ui::Image* buttonBackground = nullptr;
        // Shared rather than pointed to, so the view keeps this sprite alive by itself.
        std::shared_ptr<engine::ui::Sprite> unlockedIcon;
        engine::GameObject* lockButtonContainer = nullptr;
    };
    void SetParts(const Parts& parts);

    // The accessors give null for a part that was not set.
    engine::ui::Button* Button() const { return _button.Get(); }
    engine::ui::Image* ButtonBackground() const { return _buttonBackground.Get(); }
    engine::ui::Text* DateLabel() const { return _date.Get(); }

    void Init(bool isUnlocked);
    void PrepareForAppearAnimation() override;
    engine::Tween GetAppearTween(float duration, float delay) override;

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<engine::ui::Image> _calendarIcon;
    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Text> _date;
    engine::Ref<engine::ui::Image> _buttonImage;
    engine::Ref<engine::ui::Text> _buttonText;
    engine::Ref<engine::ui::Image> _buttonBackground;
    std::shared_ptr<engine::ui::Sprite> _unlockedIcon;
    engine::Ref<engine::GameObject> _lockButtonContainer;
};

}  // namespace Client::Widgets
