/*
 * Scales the alpha of a set of images by one shared visibility between 0 and 1, either at once or
 * through a tween. Each way in first records the alphas the images start with, so later scaling
 * works from those and not from values it has already faded.
 */
#include "tutorials/views/TutorShadowController.h"

#include "engine/tween/Tweens.h"

namespace Client::Scripts::Tutorials {

TutorShadowController::TutorShadowController(std::vector<engine::ui::Graphic*> images) {
    for (engine::ui::Graphic* image : images)
        _images.emplace_back(image);
}

void TutorShadowController::RecordAlphas() {
    // Equal sizes mean the alphas are recorded. Recording again after a fade to 0 would store 0,
    // and the images could not come back.
    if (_defaultAlphas.size() == _images.size())
        return;
    _defaultAlphas.clear();
    for (const auto& image : _images)
        _defaultAlphas.push_back(image ? image->GetColor().a : 1.0f);
}

void TutorShadowController::SetVisible(bool visible, bool doAnim, float duration) {
    RecordAlphas();
    _tween.Kill();
    const float target = visible ? 1.0f : 0.0f;
    if (!doAnim) {
        SetVisibility(target);
        return;
    }
    // The controller is a plain member of its window; the tween ends with the first image's object.
    engine::Tween tween = engine::tween::To<float>([this] { return _visibility; },
                                                   [this](float v) { SetVisibility(v); }, target, duration);
    if (!_images.empty() && _images.front())
        tween.SetLink(*_images.front());
    _tween = tween;
}

void TutorShadowController::SetVisibility(float v) {
    RecordAlphas();
    _visibility = v;
    // A recorded alpha of 0.6 becomes 0.3 at v = 0.5.
    for (size_t i = 0; i < _images.size(); ++i)
        if (_images[i])
            _images[i]->SetAlpha(v * _defaultAlphas[i]);
}

}  // namespace Client::Scripts::Tutorials
