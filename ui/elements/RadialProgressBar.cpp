/*
 * Shows progress as a filled arc and keeps a rounded cap at its moving end. Setting an amount and
 * animating towards one both place the cap through PlaceRoundEnd, with the amount given to the
 * image, so cap and arc stay together. SetParts has to come first, since colouring, setting and
 * animating reach straight for those parts.
 */
#include "ui/elements/RadialProgressBar.h"

#include <cmath>
#include <numbers>

#include "engine/tween/UiTweens.h"

namespace Orvanta::UI::Elements {

using engine::ui::RequireRectTransform;

namespace {

constexpr float kFillSeconds = 0.5f;
constexpr float kFillDelay = 0.5f;

}  // namespace

void RadialProgressBar::SetParts(engine::ui::CanvasGroup* canvasGroup, engine::ui::Image* progressImage,
                                 engine::ui::Image* progressRoundStart, engine::ui::Image* progressRoundEnd) {
    _canvasGroup = canvasGroup;
    _progressImage = progressImage;
    _progressRoundStart = progressRoundStart;
    _progressRoundEnd = progressRoundEnd;
}

void RadialProgressBar::SetColor(engine::Color color) {
    _progressImage->SetColor(color);
    _progressRoundStart->SetColor(color);
    _progressRoundEnd->SetColor(color);
}

void RadialProgressBar::SetProgress(float progress) {
    _progressImage->SetFillAmount(progress);
    _progressRoundEnd->GetGameObject().SetActive(progress > 0);
    PlaceRoundEnd(progress);
}

void RadialProgressBar::SetProgressAndHideIfProgressZero(float progress) {
    if (progress == 0) {
        GetGameObject().SetActive(false);
        return;
    }
    GetGameObject().SetActive(true);
    SetProgress(progress);
}

void RadialProgressBar::StartFillingAnimation() {
    // Read before the reset below, which would otherwise make the target 0.
    const float target = _progressImage->FillAmount();
    _progressImage->SetFillAmount(0);
    _progressRoundStart->GetGameObject().SetActive(false);
    _progressRoundEnd->GetGameObject().SetActive(false);
    // The callbacks run later, perhaps after the bar is gone, so they hold a Ref and test it
    // before use.
    engine::Ref<RadialProgressBar> bar(*this);
    engine::tween::Fill(*_progressImage, target, kFillSeconds)
        .SetDelay(kFillDelay)
        .OnStart([bar] {
            if (!bar)
                return;
            bar->_progressRoundStart->GetGameObject().SetActive(true);
            bar->_progressRoundEnd->GetGameObject().SetActive(true);
        })
        .OnUpdate([bar] {
            if (bar)
                bar->PlaceRoundEnd(bar->_progressImage->FillAmount());
        });
}

engine::Vector3 RadialProgressBar::CalcRoundEndPosition(float progress) const {
    const float angle = progress * 2 * std::numbers::pi_v<float>;
    const float radius = RequireRectTransform(*_progressImage).GetRect().width / 2 -
                         RequireRectTransform(*_progressRoundEnd).GetRect().width / 2;
    // Sine for x and cosine for y start at the top and turn clockwise: with a 200 wide image and a
    // 20 wide cap the radius is 100 - 10 = 90, and progress 0.25 gives (90, 0).
    return {radius * std::sin(angle), radius * std::cos(angle), 0};
}

void RadialProgressBar::PlaceRoundEnd(float progress) {
    RequireRectTransform(*_progressRoundEnd).SetLocalPosition(CalcRoundEndPosition(progress));
}

}  // namespace Orvanta::UI::Elements
