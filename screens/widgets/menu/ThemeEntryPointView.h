#pragma once

#include <memory>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "gameplay/animations/FlowerAnimation.h"
#include "screens/widgets/menu/CounterAnimation.h"
#include "screens/widgets/menu/MenuParts.h"
#include "screens/widgets/menu/ThemeProgressBar.h"

namespace Client::Widgets {

// The main menu's card of the current theme: its title and picture, the row of level boxes and the level
// counter (current number and "/total"). Initialize fills them from the menu's record unless it counts more
// levels done than there are. The flower loader stands in for a missing picture. The card slides in from the
// right edge of the screen while it fades in.
class ThemeEntryPointView : public AThemeEntryPointView {
  public:
    struct Parts {
        engine::ui::Image* icon = nullptr;
        engine::ui::Image* background = nullptr;
        engine::GameObject* titleContainer = nullptr;
        engine::ui::Text* titleText = nullptr;
        ThemeProgressBar* progressBar = nullptr;
        CounterAnimation* counter = nullptr;
        engine::ui::Button* button = nullptr;
        Animations::FlowerAnimation* flowerAnimation = nullptr;
    };
    void SetParts(const Parts& parts);

    void Initialize(const Scripts::Routing::MenuThemeViewData& data) override;
    engine::ui::Button* Button() const override { return _button.Get(); }
    engine::ui::Button* StartGame() const { return _button.Get(); }
    engine::ui::RectTransform* Rect() const { return _rectTransform.Get(); }
    ThemeProgressBar* ProgressBar() const { return _progressBar.Get(); }
    CounterAnimation* Counter() const { return _counter.Get(); }
    engine::ui::Text* TitleText() const { return _titleText.Get(); }

    void SetTitle(const std::string& title);
    void SetIcon(const std::shared_ptr<engine::ui::Texture>& texture);
    void EnableLoader();
    void DisableLoader();

    void PrepareForAppearAnimation() override;
    engine::Tween GetAppearTween(float duration, float delay) override;

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::RectTransform> _rectTransform;
    engine::Ref<engine::ui::CanvasGroup> _canvasGroup;
    engine::Ref<engine::ui::Image> _icon;
    engine::Ref<engine::ui::Image> _background;
    engine::Ref<engine::GameObject> _titleContainer;
    engine::Ref<engine::ui::Text> _titleText;
    engine::Ref<ThemeProgressBar> _progressBar;
    engine::Ref<CounterAnimation> _counter;
    engine::Ref<engine::ui::Button> _button;
    engine::Ref<Animations::FlowerAnimation> _flowerAnimation;
};

}  // namespace Client::Widgets
