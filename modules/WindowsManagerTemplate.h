#pragma once

#include <array>

#include "engine/object/GameObject.h"
#include "ui/windows/WindowsManagerBuilder.h"

namespace Modules {

// The game's window layers: Fullscreen screens at the bottom, pop-ups over them, the splash over the pop-ups
// and pop-overs on top; the two pop-up layers dim what lies below their top window.
inline constexpr std::array<Orvanta::UI::WindowLayerSettings, 4> kWindowLayers = {{
    {Orvanta::UI::WindowLayersEnum::Fullscreen, 0, false},
    {Orvanta::UI::WindowLayersEnum::Popup, 100, true},
    {Orvanta::UI::WindowLayersEnum::Splash, 200, false},
    {Orvanta::UI::WindowLayersEnum::Popover, 300, true},
}};

// Fills the packaged "WindowsManager" template: the manager with the game's layers, over screen-overlay
// canvases, and the window catalogue "WindowsConfig" when the resources hold it.
void BuildWindowsManagerTemplate(engine::GameObject& root);

}  // namespace Modules
