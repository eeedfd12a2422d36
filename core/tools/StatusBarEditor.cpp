/*
 * Works out the bar's height from the screen alone.
 */
#include "core/tools/StatusBarEditor.h"

#include "core/tools/DeviceScreen.h"

namespace Orvanta::Core::Tools {

std::int32_t StatusBarEditor::BarHeight() {
    const engine::ScreenInfo& screen = DeviceScreen::Info();
    // Adding y to the safe area's height gives its top edge; the cast drops a fraction.
    return static_cast<std::int32_t>(static_cast<float>(screen.height) -
                                     (screen.safeArea.height + screen.safeArea.y));
}

}  // namespace Orvanta::Core::Tools
