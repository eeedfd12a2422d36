#pragma once

#include "keyboard/height/IKeyboardHeightProvider.h"

namespace Client::Scripts::Keyboard {

// The provider of the system keyboard's height. One per App, made on first use.
class KeyboardHeightProvider {
  public:
    static IKeyboardHeightProvider& GetProvider();
};

}  // namespace Client::Scripts::Keyboard
