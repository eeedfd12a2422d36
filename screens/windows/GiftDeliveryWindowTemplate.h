#pragma once

#include <memory>

#include "screens/windows/GiftDeliveryWindow.h"

namespace Client::Windows {

// The welcome gift built in code, full screen: the bunting along the top, the title and subtitle, the gift
// box, the hint display with its count below it, the daily goals card (its own key, "goals_gift") and the
// continue button with the next level's number.
std::shared_ptr<GiftDeliveryWindow> BuildGiftDeliveryWindowTemplate();

}  // namespace Client::Windows
