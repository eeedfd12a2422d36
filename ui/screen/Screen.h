#pragma once

namespace Orvanta::UI {

// The screen as the layouts see it: its size and the pixels covered at its top (status bar or cut-out) and
// outside the safe area at its bottom, measured once per run at the first use. The container holds one
// instance; the values are static. Main thread only.
class Screen {
  public:
    static float ScreenWidth();
    static float ScreenHeight();
    static float TopOffset();
    static float BottomOffset();
    // The display's logical density (1 at 160 dots per inch), read on first use and kept.
    static float Density();
    // The ad mediation SDK's check, the one the whole game asks.
    static bool IsTablet();
    // False on this platform.
    static bool IsIphoneX();
    // The activity's top safe-area height over the density; this build has no such native call: 0.
    static float ExtraTopPixels();
    // The native system tool's status-bar height; this build has no such native class: 0.
    static int GetHeightBackForSattusBarAndroid();
};

}  // namespace Orvanta::UI
