#pragma once

namespace sdks::plugins {

// The maker's soft-keyboard plug-in, native class "com.orvanta.quintavo.keyboard.KeyboardHelper". An object
// stands for the class's handle; its static method getKeyboardHeight is called through it. On the desktop no
// system keyboard covers the game: the height is the control's, 0 by default. Main thread only.
class KeyboardHelper {
  public:
    static constexpr const char* CLASS_NAME = "com.orvanta.quintavo.keyboard.KeyboardHelper";

    // Throws SdkError when the control makes the plug-in fail, as a missing class does.
    KeyboardHelper();

    // Pixels of the screen the system keyboard covers.
    int getKeyboardHeight() const;
};

}  // namespace sdks::plugins
