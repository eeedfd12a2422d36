#pragma once

#include <cstdint>

namespace Client::Scripts::Keyboard {

// How much of the screen the system's own soft keyboard covers.
class IKeyboardHeightProvider {
  public:
    virtual ~IKeyboardHeightProvider() = default;

    // Pixels; 0 while no system keyboard is shown.
    virtual std::int32_t GetKeyboardHeight() = 0;
};

}  // namespace Client::Scripts::Keyboard
