#pragma once

#include "engine/ui/RectTransform.h"
#include "gameplay/animations/ConfettiAnimation.h"
#include "gameplay/animations/GiftAnimation.h"
#include "gameplay/animations/HatAnimation.h"

namespace Client::Animations {

// The hat and the gift as a screen places them: a skeleton (which draws nothing) with the drawn look that
// moves on its timings. Each is built hidden, centred in `parent` at the given size.
HatAnimation& BuildHatAnimation(engine::ui::RectTransform& parent, engine::Vector2 size);
GiftAnimation& BuildGiftAnimation(engine::ui::RectTransform& parent, engine::Vector2 size);
// A pop-up's confetti: a ring of coloured sparks bursting from the centre of `parent`.
ConfettiAnimation& BuildConfettiAnimation(engine::ui::RectTransform& parent);

}  // namespace Client::Animations
