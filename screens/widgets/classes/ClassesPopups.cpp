/*
 * Fills the two class popups and builds the sequences that bring them in. Initialize puts texts
 * and start values in place and has to run before Show, whose sequence moves on from them. Hat,
 * confetti and bar are started by callbacks as separate tasks that the sequence doesn't wait for;
 * they carry a token that ends them with the popup. The callbacks hold a Ref and test it, since
 * the sequence can outlive the popup.
 */
#include "screens/widgets/classes/ClassesPopups.h"

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"

namespace Client::Widgets {

using Orvanta::Core::Tools::Extensions::Translate;
using Scripts::DataManger::Services::ClassesIconData;
using Scripts::DataManger::Services::ClassesProgressInfoData;
using Scripts::DataManger::Services::CongratulationViewData;
using Scripts::DataManger::Services::ProgressShare;

namespace {

constexpr float kPopSeconds = 0.3f;
// Counted from the start of the whole sequence, not from the end of the opening.
constexpr float kConfettiAt = 0.1f;
// Added after the last callback, so the sequence doesn't end the moment the bar sets off.
constexpr float kProgressHold = 1.3f;

}  // namespace

void ProgressClassesPopup::SetParts(const Parts& parts) {
    _progressText = parts.progressText;
    _continueButton = parts.continueButton;
    _targetClass = parts.targetClass;
    _nextClass = parts.nextClass;
    _progressSlider = parts.progressSlider;
    _hatAnimation = parts.hatAnimation;
    _confettiAnimation = parts.confettiAnimation;
}

void ProgressClassesPopup::UpdateClassesIcons(ClassViewItem* view, const ClassesIconData& data) {
    if (view)
        view->InitializeView(data);
}

void ProgressClassesPopup::Initialize(const ClassesProgressInfoData& data) {
    _maxValue = data.MaxProgress;
    _currentValue = data.CurrentProgress;
    UpdateClassesIcons(_targetClass.Get(), data.CurrentClass);
    UpdateClassesIcons(_nextClass.Get(), data.NextClass);
    if (_progressText)
        _progressText->SetText(
            engine::Format("{0}: <b>{1}/{2}</b>", Translate("quizzes"), _currentValue, _maxValue));
    // The bar starts one quiz back: at 5 of 10 it shows the share of 4, and AnimateBarAsync later
    // moves it to 5. A maximum of zero gives an empty bar.
    if (_progressSlider && _progressSlider->fill)
        _progressSlider->fill->SetFillAmount(_maxValue > 0 ? ProgressShare(_currentValue - 1, _maxValue) : 0);
}

engine::Sequence ProgressClassesPopup::Show() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(AProgressClassesPopup::Show());
    engine::Ref<ProgressClassesPopup> self(*this);
    // The appended callbacks take no time, so hat, sound and bar all start, in this order, when
    // the base opening ends.
    sequence.AppendCallback([self] {
        if (self && self->_hatAnimation)
            self->_hatAnimation->ShowAsync(self->GetCancellationTokenOnDestroy()).Forget();
    });
    // Inserted at a fixed time, so it doesn't depend on its place among the appended steps.
    sequence.InsertCallback(kConfettiAt, [self] {
        if (self && self->_confettiAnimation)
            self->_confettiAnimation->ShowAsync(self->GetCancellationTokenOnDestroy()).Forget();
    });
    sequence.AppendCallback([self] {
        if (self)
            self->_onPlaySound.Invoke();
    });
    sequence.AppendCallback([self] {
        if (self)
            self->AnimateBarAsync().Forget();
    });
    sequence.AppendInterval(kProgressHold);
    return sequence;
}

engine::Task<> ProgressClassesPopup::AnimateBarAsync() {
    if (!_progressSlider)
        co_return;
    // The same start value as in Initialize, so the bar doesn't jump when the fill begins.
    const float start = _maxValue > 0 ? ProgressShare(_currentValue - 1, _maxValue) : 0;
    const float target = ProgressShare(_currentValue, _maxValue);
    // Copied to locals because the popup may be destroyed during the wait; after it only these
    // copies are used.
    engine::Ref<CustomSlider> slider = _progressSlider;
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    engine::Task<> frame = engine::NextFrame(token);
    co_await frame;
    if (slider)
        slider->SetProgressAsync(start, target, token).Forget();
}

void CongratulationClassesPopup::SetParts(const Parts& parts) {
    _itemClass = parts.itemClass;
    _canvasGroup = parts.canvasGroup;
    _descriptionText = parts.descriptionText;
    _classesText = parts.classesText;
    _continueButton = parts.continueButton;
    _confettiAnimation = parts.confettiAnimation;
}

void CongratulationClassesPopup::Initialize(const CongratulationViewData& data) {
    if (_classesText)
        _classesText->SetText(data.NameClass);
    if (_descriptionText)
        _descriptionText->SetText(data.Description);
    if (_itemClass)
        _itemClass->InitializeView({data.Icon, data.AdditionalColor});
    // The start pose for Show: the group stays invisible until the pop scales and fades it in.
    if (_canvasGroup) {
        _canvasGroup->GetTransform().SetLocalScale({0, 0, 0});
        _canvasGroup->SetAlpha(0);
    }
}

engine::Sequence CongratulationClassesPopup::Show() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(ACongratulationClassesPopup::Show());
    if (_canvasGroup) {
        // Fade and scale run side by side after the base opening. OutBack overshoots, so the size
        // goes a little past 1 before it settles.
        sequence.Append(engine::tween::Fade(*_canvasGroup, 1, kPopSeconds).SetEase(engine::Ease::OutBack));
        sequence.Join(engine::tween::Scale(_canvasGroup->GetTransform(), 1.0f, kPopSeconds)
                          .SetEase(engine::Ease::OutBack));
    }
    engine::Ref<CongratulationClassesPopup> self(*this);
    sequence.InsertCallback(kConfettiAt, [self] {
        if (self && self->_confettiAnimation)
            self->_confettiAnimation->ShowAsync(self->GetCancellationTokenOnDestroy()).Forget();
    });
    // Appended after the pop, so the sound comes when the emblem has reached full size.
    sequence.AppendCallback([self] {
        if (self)
            self->_onPlaySound.Invoke();
    });
    return sequence;
}

void CongratulationClassesPopup::OnDestroy() {
    // Drops the sound listeners before the base class is torn down.
    _onPlaySound.RemoveAll();
    ACongratulationClassesPopup::OnDestroy();
}

}  // namespace Client::Widgets
