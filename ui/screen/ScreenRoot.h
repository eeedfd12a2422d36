#pragma once

#include "engine/object/Component.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::UI {

// The rectangle of the nearest canvas scaler on the component's object or above it, or null: the root whose
// units the safe and banner areas work in.
engine::ui::RectTransform* FindScalerRoot(const engine::Component& component);

}  // namespace Orvanta::UI
