#pragma once

#include "engine/math/Vector.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Orvanta::UI::WindowAnimations {

// The show and hide steps the animated windows are made of, each a one-step sequence.
inline constexpr float kDuration = 0.3f;  // seconds

engine::Sequence FadeTo(engine::ui::CanvasGroup& group, float alpha, engine::Ease ease);
engine::Sequence MoveTo(engine::ui::RectTransform& rect, engine::Vector2 position, engine::Ease ease);

}  // namespace Orvanta::UI::WindowAnimations
