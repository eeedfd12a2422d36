#pragma once

#include <cstdint>

#include "core/tools/IStatusBar.h"

namespace Orvanta::Core::Tools {

// The status bar of targets whose bar the application does not switch: a bar of 20 density-independent
// pixels, rounded to whole pixels (a half to the even neighbour).
class StatusBarIOS final : public IStatusBar {
  public:
    void SetActive(bool active, StatusBarTheme theme) override {}
    void SetTheme(StatusBarTheme theme) override {}
    std::int32_t BarHeight() override;
};

}  // namespace Orvanta::Core::Tools
