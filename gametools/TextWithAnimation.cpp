/*
 * Changes a label's text between two fades that run one after the other, each awaited before the
 * next step.
 */
#include "gametools/TextWithAnimation.h"

#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Tools {

engine::Task<> TextWithAnimation::SetTextFadeAsync(std::string text, float duration,
                                                   engine::CancellationToken cancellation) {
    engine::Task<> fadeOut = engine::tween::AwaitCompletion(engine::tween::Fade(*this, 0, duration / 2), cancellation);
    co_await fadeOut;
    // Runs only once the label is fully faded out, so the change isn't seen; a cancel during the
    // first fade leaves the old text.
    SetText(std::move(text));
    engine::Task<> fadeIn = engine::tween::AwaitCompletion(engine::tween::Fade(*this, 1, duration / 2), cancellation);
    co_await fadeIn;
}

}  // namespace Client::Tools
