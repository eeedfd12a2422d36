/*
 * Creates the installer of the debug menu's module and fits a rectangle to the screen's safe area.
 */
#include "modules/cheats/CheatsModule.h"

#include "engine/loop/App.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::Cheats {

std::unique_ptr<Modules::Base::IModuleInstaller> CheatsModuleConfig::GetModuleInstaller() {
    // shared_from_this needs this object to be owned by a shared_ptr already; otherwise it throws
    // std::bad_weak_ptr.
    return std::make_unique<CheatsModuleInstaller>(
        std::static_pointer_cast<CheatsModuleConfig>(shared_from_this()));
}

void CheatsSafeArea::Awake() {
    auto* rect = dynamic_cast<engine::ui::RectTransform*>(&GetTransform());
    // Another kind of transform has no anchors to set.
    if (!rect)
        return;
    const engine::ScreenInfo& screen = engine::App::Current().GetPlatform().screen;
    const float width = static_cast<float>(screen.width);
    const float height = static_cast<float>(screen.height);
    const auto& safe = screen.safeArea;
    // Anchors are fractions, so pixel edges are divided by the screen's size.
    rect->SetAnchorMin({safe.x / width, safe.y / height});
    rect->SetAnchorMax({(safe.x + safe.width) / width, (safe.y + safe.height) / height});
}

}  // namespace Orvanta::Cheats
