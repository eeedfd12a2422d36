#pragma once

#include <functional>
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

namespace Client::Widgets {

// Where a button sits in a settings list, which picks its background's rounded corners.
enum class SettingsButtonState { top = 1, middle = 2, bottom = 3 };

// One row of a settings list.
class SettingsButton : public engine::Component {
  public:
    void SetParts(engine::ui::Button* button, engine::ui::Image* background,
                  std::shared_ptr<engine::ui::Sprite> top, std::shared_ptr<engine::ui::Sprite> middle,
                  std::shared_ptr<engine::ui::Sprite> bottom) {
        _btn = button;
        _bg = background;
        _topSprite = std::move(top);
        _middleSprite = std::move(middle);
        _bottomSprite = std::move(bottom);
    }
    engine::ui::Button* Button() const { return _btn.Get(); }

    void SetState(SettingsButtonState state);
    // Each click runs the action; the handle removes it.
    engine::HandlerId AddListener(std::function<void()> action);
    void RemoveListener(engine::HandlerId listener);

  private:
    engine::Ref<engine::ui::Button> _btn;
    engine::Ref<engine::ui::Image> _bg;
    std::shared_ptr<engine::ui::Sprite> _topSprite;
    std::shared_ptr<engine::ui::Sprite> _bottomSprite;
    std::shared_ptr<engine::ui::Sprite> _middleSprite;
};

}  // namespace Client::Widgets
