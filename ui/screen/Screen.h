#pragma once

namespace Orvanta::UI {

// The screen as the layouts see it. The container holds one instance; the values are static.
class Screen {
  public:
    // Whether the device counts as a tablet.
    static bool IsTablet();
    // The display's logical density (1 at 160 dots per inch), read on first use and kept.
    static float Density();
};

}  // namespace Orvanta::UI
