/*
 * Reads the keyboard height from the App's control and counts the handles made.
 */
#include "sdks/plugins/keyboard/KeyboardHelper.h"

#include "engine/loop/App.h"
#include "sdks/plugins/keyboard/KeyboardHelperControl.h"

namespace sdks::plugins {

KeyboardHelperControl& KeyboardHelperControl::Current() {
    return engine::App::Current().Local<KeyboardHelperControl>();
}

KeyboardHelper::KeyboardHelper() {
    auto& control = KeyboardHelperControl::Current();
    control.ThrowIfFailing("KeyboardHelper class");
    // Counted after the failure check, so a constructor that throws adds no handle.
    ++control._handles;
}

int KeyboardHelper::getKeyboardHeight() const {
    auto& control = KeyboardHelperControl::Current();
    control.ThrowIfFailing("KeyboardHelper.getKeyboardHeight");
    // Read from the control on each call, so an existing handle sees a height set after it was
    // made.
    return control._height;
}

}  // namespace sdks::plugins
