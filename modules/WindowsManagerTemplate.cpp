/*
 * Builds the window manager on a template's root from kWindowLayers, sets it to draw over the
 * screen and hands it the window catalogue.
 */
#include "modules/WindowsManagerTemplate.h"

#include "engine/resources/Resources.h"
#include "ui/windows/WindowsConfig.h"

namespace Modules {

void BuildWindowsManagerTemplate(engine::GameObject& root) {
    Orvanta::UI::WindowsManager& manager = Orvanta::UI::BuildWindowsManager(root, kWindowLayers);
    manager.SetRenderMode(engine::ui::RenderMode::ScreenSpaceOverlay);
    manager.SetWindowsConfig(engine::Resources::Load<Orvanta::UI::WindowsConfig>("WindowsConfig"));
}

}  // namespace Modules
