#pragma once

#include "sdks/plugins/NativePluginControl.h"

namespace sdks::plugins {

// The test control of the soft-keyboard plug-in, one per App.
class KeyboardHelperControl : public NativePluginControl {
  public:
    static KeyboardHelperControl& Current();

    void SetKeyboardHeight(int pixels) { _height = pixels; }
    int KeyboardHeight() const { return _height; }
    // How many class handles were made.
    int Handles() const { return _handles; }

  private:
    friend class KeyboardHelper;

    int _height = 0;
    int _handles = 0;
};

}  // namespace sdks::plugins
