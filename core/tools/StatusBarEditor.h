#pragma once

#include <cstdint>

#include "core/tools/IStatusBar.h"

namespace Orvanta::Core::Tools {

// The status bar of a desktop preview: whatever lies above the safe area, in whole pixels.
class StatusBarEditor final : public IStatusBar {
  public:
    void SetActive(bool active, StatusBarTheme theme) override {}
    void SetTheme(StatusBarTheme theme) override {}
    std::int32_t BarHeight() override;
};

}  // namespace Orvanta::Core::Tools
