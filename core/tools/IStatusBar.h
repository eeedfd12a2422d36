#pragma once

#include <cstdint>

namespace Orvanta::Core::Tools {

enum class StatusBarTheme : std::int32_t { Light = 0, Black = 1 };

// The system status bar of one kind of target.
class IStatusBar {
  public:
    virtual ~IStatusBar() = default;
    // Shows or hides the bar with a theme.
    virtual void SetActive(bool active, StatusBarTheme theme) = 0;
    virtual void SetTheme(StatusBarTheme theme) = 0;
    // Pixels.
    virtual std::int32_t BarHeight() = 0;
};

}  // namespace Orvanta::Core::Tools
