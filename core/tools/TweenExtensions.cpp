#include "core/tools/TweenExtensions.h"

#include "core/tools/RectTransformExtensions.h"
#include "core/tools/UIExtensions.h"
#include "engine/object/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/UiTweens.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

// Moves the label down by distance while fading it to alpha, both with the ease, over half of the time.
void AppendSlide(engine::Sequence& sequence, engine::ui::Text& label, float distance, float alpha,
                 float duration, engine::Ease ease) {
    sequence.Append(engine::tween::MoveAnchoredY(label.GetRectTransform(), -distance, duration)
                        .SetRelative()
                        .SetEase(ease));
    sequence.Join(engine::tween::Fade(label, alpha, duration).SetEase(ease));
}

}  // namespace

engine::Sequence DOChangeTextVertical(engine::ui::Text& thiz, std::string text, float distance, float time,
                                      float resetYPosition) {
    const engine::Ref<engine::ui::Text> label(thiz);
    const auto reset = [label, resetYPosition] {
        if (!label)
            return;
        SetAlpha(*label, 1);
        SetAnchorPositionY(label->GetRectTransform(), resetYPosition);
    };
    const float half = time / 2;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.AppendCallback(reset);
    AppendSlide(sequence, thiz, distance, 0, half, engine::Ease::InQuart);
    sequence.AppendCallback([label, text = std::move(text), distance] {
        if (!label)
            return;
        label->SetText(text);
        engine::ui::RectTransform& rect = label->GetRectTransform();
        SetAnchorPositionY(rect, rect.AnchoredPosition().y + 2 * distance);
    });
    AppendSlide(sequence, thiz, distance, 1, half, engine::Ease::OutQuart);
    sequence.AppendCallback(reset);
    return sequence;
}

engine::AnimationCurve Reversed(const engine::AnimationCurve& curve) {
    return curve.Reversed();
}

}  // namespace Orvanta::Core::Tools::Extensions
