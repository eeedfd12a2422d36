#pragma once

#include "keyboard/height/IKeyboardHeightProvider.h"

namespace Client::Scripts::Keyboard {

// Asks the maker's native plug-in for the height. The handle of its class is made once per App and shared by
// every instance: by the constructor, or by the next question when the class could not be reached then.
class AndroidKeyboardHeightProvider final : public IKeyboardHeightProvider {
  public:
    // A class that cannot be reached is logged as a warning; the next question tries again.
    AndroidKeyboardHeightProvider();

    // Throws sdks::SdkError when the plug-in cannot be reached.
    std::int32_t GetKeyboardHeight() override;
};

}  // namespace Client::Scripts::Keyboard
