#pragma once

#include <memory>

#include "engine/math/Vector.h"
#include "engine/ui/RectTransform.h"
#include "screens/widgets/gifts/FreeGiftButton.h"
#include "screens/windows/FreeGiftPopover.h"
#include "screens/windows/GiveShopsGiftSplash.h"

namespace Client::Windows {

// The splash that celebrates a claimed hint gift, in the Splash layer.
std::shared_ptr<GiveShopsGiftSplash> BuildGiveShopsGiftSplashTemplate();
// The gift tile, centred in the parent: the kind's icon on the left, title and description, the ready
// caption or the countdown below them. The whole tile is its button.
Widgets::FreeGiftButton& BuildFreeGiftTile(engine::ui::RectTransform& parent, engine::Vector2 size);
// The gift pop-over, in the Popup layer so that the gift splash shows above it.
std::shared_ptr<FreeGiftPopover> BuildFreeGiftPopoverTemplate();

}  // namespace Client::Windows
