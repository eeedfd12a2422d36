#pragma once

#include <cstdint>

#include "core/tools/IStatusBar.h"
#include "engine/object/Component.h"

namespace Orvanta::Core::Tools {

// Shows, hides and themes the system status bar and reports its height. A static facade over the current
// App's state; its first use makes the persistent object "StatusBarWrapper", whose component hides the bar
// while the application is out of focus and shows it again, as last asked, when the focus comes back. Until
// Initialize there is no bar: requests are only remembered and the height is 0. Main thread only.
class StatusBarWrapper : public engine::Component {
  public:
    // Makes the bar of this build, the native plug-in's (StatusBarAndroid), once.
    static void Initialize();
    // Remembers the request and passes it to the bar.
    static void SetActive(bool active, StatusBarTheme theme);
    static void SetTheme(StatusBarTheme theme);
    // Pixels; 0 before Initialize.
    static std::int32_t BarHeight();

  protected:
    void OnApplicationFocus(bool focused) override;
};

}  // namespace Orvanta::Core::Tools
