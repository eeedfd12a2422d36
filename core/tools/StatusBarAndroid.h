#pragma once

#include <cstdint>

#include "core/tools/IStatusBar.h"

namespace Orvanta::Core::Tools {

// The status bar through the maker's native plug-in "com.orvanta.plugbay.StatusBar", which it hands the
// current activity when it is made. The plug-in's failures (sdks::SdkError) reach the caller.
class StatusBarAndroid final : public IStatusBar {
  public:
    StatusBarAndroid();

    void SetActive(bool active, StatusBarTheme theme) override;
    void SetTheme(StatusBarTheme theme) override;
    std::int32_t BarHeight() override;
};

}  // namespace Orvanta::Core::Tools
