#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"

namespace Client::Dev {

// The developer panel's references, kept for the developers' own builds. Nothing is wired to its controls:
// it does nothing in the game.
class DevMenu : public engine::Component {
  private:
    engine::Ref<DevMenu> _instance;
    engine::Ref<engine::GameObject> _openedPanel;
    engine::Ref<engine::GameObject> _background;
    engine::Ref<engine::ui::Button> _showBtn;
    engine::Ref<engine::ui::Button> _hideBtn;
    engine::Ref<engine::ui::Button> _adsDevMenuButton;
    engine::Ref<engine::ui::Button> _addCoinsButton;
    engine::Ref<engine::ui::Button> _addLifesButton;
    engine::Ref<engine::ui::Button> _increaseCompletedLevelsCountButton;
    engine::Ref<engine::ui::Button> _playLevelButton;
    engine::Ref<engine::ui::InputField> _levelInputField;
};

}  // namespace Client::Dev
