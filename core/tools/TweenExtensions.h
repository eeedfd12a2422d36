#pragma once

#include <string>

#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Text.h"

namespace Orvanta::Core::Tools::Extensions {

// Rolls a label over to a new text in `time` seconds: from full opacity at the anchored y resetYPosition, the
// old text slides down by `distance` while fading out (quartic ease-in, the first half); then the new text is
// set, raised by twice the distance, and slides down by `distance` into place while fading in (quartic
// ease-out, the second half); at the end the label is put back at full opacity and resetYPosition. The
// sequence plays from the next frame with the tween defaults.
engine::Sequence DOChangeTextVertical(engine::ui::Text& thiz, std::string text, float distance, float time,
                                      float resetYPosition = 0);

// The curve mirrored in time over [0, 1] (see engine::AnimationCurve::Reversed); a curve without keys comes
// back as it is.
engine::AnimationCurve Reversed(const engine::AnimationCurve& curve);

}  // namespace Orvanta::Core::Tools::Extensions
