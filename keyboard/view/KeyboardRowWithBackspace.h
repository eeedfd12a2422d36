#pragma once

#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "keyboard/view/KeyboardRow.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

// The bottom row: its keys and the backspace button beside them. When it wakes it gives the backspace
// image its colour.
class KeyboardRowWithBackspace : public KeyboardRow {
  public:
    void SetBackspaceParts(engine::ui::Button& backspaceButton, engine::ui::Image& backspaceImage,
                           engine::Color backspaceColor);

    engine::ui::Button& BackspaceButton() const { return *_backspaceButton; }
    void SetBackspaceButtonWidth(float width);

  protected:
    void Awake() override;

  private:
    engine::Ref<engine::ui::Button> _backspaceButton;
    engine::Ref<engine::ui::Image> _backspaceImage;
    engine::Color _backspaceColor;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
