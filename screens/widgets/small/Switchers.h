#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color32.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "screens/widgets/small/ASwitcher.h"

namespace Client::Widgets {

// Objects on while active, off otherwise.
class ActiveSwitcher : public ASwitcher {
  public:
    std::vector<engine::Ref<engine::GameObject>> _gameObjects;

  protected:
    void OnSwitched() override;
};

// A graphic in the activated or the deactivated colour.
class ColorSwitcher : public ASwitcher {
  public:
    engine::Ref<engine::ui::Graphic> _graphic;
    engine::Color32 _activatedState{255, 255, 255, 255};
    engine::Color32 _deactivatedState{255, 255, 255, 255};

  protected:
    void OnSwitched() override;
};

// Several graphics in the activated or the deactivated colour.
class ColorSwitcherMulti : public ASwitcher {
  public:
    std::vector<engine::Ref<engine::ui::Graphic>> _graphics;
    engine::Color32 _activatedState{255, 255, 255, 255};
    engine::Color32 _deactivatedState{255, 255, 255, 255};

  protected:
    void OnSwitched() override;
};

// An image showing the activated or the deactivated picture, at the picture's own size unless told not to.
class SpriteSwitcher : public ASwitcher {
  public:
    engine::Ref<engine::ui::Image> _image;
    std::shared_ptr<engine::ui::Sprite> _activatedSprite;
    std::shared_ptr<engine::ui::Sprite> _deactivatedSprite;
    bool _isNeedNativeSize = true;

  protected:
    void OnSwitched() override;
};

}  // namespace Client::Widgets
