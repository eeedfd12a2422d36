/*
 * Runs one language row: a click is passed out as events, and ChooseLanguage later plays the
 * mark's animation. The click itself does not mark the row; whoever handles OnChooseLanguage has
 * to call ChooseLanguage, on the old row as well as the new one. Both animations share
 * _currentTween, so a new one first settles the one before it.
 */
#include "screens/widgets/languages/LanguageView.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"

namespace Client::Languages {

using Orvanta::Localizations::SystemLanguageOrvanta;

void LanguageView::Initialize(const std::string& title, SystemLanguageOrvanta language) {
    if (_title)
        _title->SetText(title);
    _language = language;
    // Removing before adding keeps a single subscription when Initialize is called again;
    // otherwise one click would be raised twice.
    if (_chooseButton) {
        _chooseButton->OnClick().Remove(this, &LanguageView::OnClick);
        _chooseButton->OnClick().Add(this, &LanguageView::OnClick);
    }
}

void LanguageView::OnClick() {
    OnPlaySound.Invoke();
    OnChooseLanguage.Invoke(_language);
}

void LanguageView::ChooseLanguage(SystemLanguageOrvanta language, engine::CancellationToken token) {
    if (language == _language && !_isChoose)
        Check(token);
    else if (language != _language && _isChoose)
        Uncheck(token);
}

// Needs the mark image from SetParts. The flag is set before the animation starts, so a repeated
// choice during it does nothing.
void LanguageView::Check(engine::CancellationToken token) {
    _isChoose = true;
    _currentTween.Complete();
    _currentTween.Kill();
    engine::ui::Image& mark = *_chooseImage;
    engine::Transform& transform = mark.GetTransform();
    // Activated after the old tween is settled, so a hide from Uncheck's closing callback cannot
    // follow it.
    mark.GetGameObject().SetActive(true);
    _currentTween =
        engine::Sequence::Create()
            .Append(engine::tween::Fade(mark, 1, 0.2f))
            .Join(engine::tween::Scale(transform, 1.2f, 0.3f).SetEase(engine::Ease::OutBack))
            .Join(
                engine::tween::LocalRotate(transform, {0, 0, 15}, 0.15f).SetLoops(2, engine::LoopType::Yoyo))
            .Append(engine::tween::Scale(transform, 1.0f, 0.1f))
            .Join(engine::tween::LocalRotate(transform, {0, 0, 0}, 0.1f));
    engine::tween::AwaitEnd(_currentTween, token).Forget();
}

void LanguageView::Uncheck(engine::CancellationToken token) {
    _isChoose = false;
    _currentTween.Complete();
    _currentTween.Kill();
    engine::ui::Image& mark = *_chooseImage;
    engine::Transform& transform = mark.GetTransform();
    // The callback runs later, when the mark may be gone, so it captures a checked reference.
    engine::Ref<engine::GameObject> markObject(mark.GetGameObject());
    _currentTween = engine::Sequence::Create()
                        .Append(engine::tween::Fade(mark, 0, 0.2f))
                        .Join(engine::tween::Scale(transform, 0.0f, 0.2f).SetEase(engine::Ease::InBack))
                        .Join(engine::tween::LocalRotate(transform, {0, 0, -15}, 0.2f))
                        .AppendCallback([markObject] {
                            if (markObject)
                                markObject->SetActive(false);
                        });
    engine::tween::AwaitEnd(_currentTween, token).Forget();
}

void LanguageView::OnDestroy() {
    if (_chooseButton)
        _chooseButton->OnClick().Remove(this, &LanguageView::OnClick);
    OnChooseLanguage.RemoveAll();
    OnPlaySound.RemoveAll();
    _currentTween.Kill();
}

}  // namespace Client::Languages
