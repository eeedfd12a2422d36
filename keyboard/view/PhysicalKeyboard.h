#pragma once

#include "engine/object/Component.h"

namespace ClientMigration::Scripts::UI::Elements::Keyboard {

class KeyboardView;

// The desktop player's keyboard on the on-screen one: each frame, every character typed on the physical
// keyboard presses the on-screen key that types it (a variant letter goes through the key that offers it),
// and a backspace presses the on-screen backspace, through the same events as a tap. A key is pressed only
// where a tap on it would land: while the keyboard is shown, its screen takes input and nothing covers it.
// Characters no key types are ignored. Sits beside the KeyboardView it presses.
class PhysicalKeyboard : public engine::Component {
  protected:
    void Update() override;

  private:
    void Press(KeyboardView& view, char16_t typed) const;
};

}  // namespace ClientMigration::Scripts::UI::Elements::Keyboard
