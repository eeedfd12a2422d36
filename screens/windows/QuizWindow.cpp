/*
 * Shows quiz questions one at a time and passes the player's taps to its owner as events. Awake
 * connects the parts given by SetParts; Initialize then locks the answers, and a new or restored
 * question fills the plates and unlocks them as its last step. A tap on a plate stores the choice
 * and enables the confirm button, and confirming locks the answers again before the owner hears of
 * it. RevealCorrectAnswer then checks the plates and swaps the confirm button for the
 * next-question one. The raycast flag of the answers group is the lock, and methods that wait hold
 * a reference to tell whether the window still exists.
 */
#include "screens/windows/QuizWindow.h"

#include <algorithm>
#include <utility>

#include "engine/tasks/Await.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "gametools/GameConstants.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {

namespace {

namespace Colors = GameConstants::Colors;

constexpr float kBoosterSeconds = 0.3f;
constexpr float kButtonSeconds = 0.4f;
constexpr float kNewQuestionSeconds = 1.0f;
// Half the time of a new question, so a restored one settles sooner.
constexpr float kRestoreSeconds = 0.5f;

// A wait that a destroyed screen ends as cancelled is no failure of the question change.
engine::Task<> Quietly(engine::Task<> task) {
    // Only cancellation is swallowed; any other exception still reaches the awaiter.
    try {
        co_await task;
    } catch (const engine::OperationCanceledException&) {
    }
}

}  // namespace

void QuizWindow::SetParts(const Parts& parts) {
    _answersGroup = parts.answersGroup;
    _progress = parts.progress;
    _questionText = parts.questionText;
    _topPanel = parts.topPanel;
    _answerButton = parts.answerButton;
    _nextQuestionButton = parts.nextQuestionButton;
    _nextQuestionButtonText = parts.nextQuestionButtonText;
    _boostButton = parts.boostButton;
    _boostButtonGroup = parts.boostButtonGroup;
    _freeHintBadge = parts.freeHintBadge;
    // Cleared first so that a second call replaces the plates instead of adding to them. A plate's
    // place in this list is its answer index.
    _answerItems.clear();
    for (Widgets::AnswerOptionItem* item : parts.answerItems)
        _answerItems.emplace_back(item);
    _questionPanel = parts.questionPanel;
    _quizContainer = parts.quizContainer;
}

void QuizWindow::Awake() {
    BaseWindowAnimatedMultiple::Awake();
    // The event to raise is captured by reference, so it has to be a field of the window and not a
    // local. The pair of event and id is kept because OnDestroy needs both to unsubscribe.
    const auto listen = [this](engine::ui::Button* button, engine::Event<>& raised) {
        if (!button)
            return;
        _buttonHandlers.emplace_back(&button->OnClick(),
                                     button->OnClick().Add([this, &raised] { Raise(raised); }));
    };
    // Confirm does not go through the helper, since it has to check the choice and lock the
    // answers before raising its event.
    if (_answerButton)
        _buttonHandlers.emplace_back(&_answerButton->OnClick(),
                                     _answerButton->OnClick().Add([this] { OnConfirmClicked(); }));
    listen(_nextQuestionButton.Get(), _onNextQuestionClick);
    listen(_boostButton.Get(), _onBoostClick);
    if (_topPanel) {
        listen(_topPanel->SettingsButton(), _onSettingsClick);
        listen(_topPanel->BackButton(), _onExitClick);
    }
    for (const auto& item : _answerItems) {
        _plateHandlers.push_back(item->OnClick().Add([this](std::int32_t index) { OnPlateClicked(index); }));
        _plateHandlers.push_back(
            item->OnCorrectState().Add([this](bool right) { Raise(_onPlayCarrentSound, right); }));
    }
    if (_quizContainer) {
        const float inset = Orvanta::UI::Screen::IsTablet() ? TABLET_INSET : PHONE_INSET;
        // Only the left and right edges move; the vertical offsets are kept. The right one is
        // negative because it is measured from the right anchor, so the same inset narrows both
        // sides.
        _quizContainer->SetOffsetMin({inset, _quizContainer->OffsetMin().y});
        _quizContainer->SetOffsetMax({-inset, _quizContainer->OffsetMax().y});
    }
}

void QuizWindow::OnDestroy() {
    // The list holds plain pointers to the buttons' events, so this needs the buttons to be there
    // still. The handlers capture this window and must not outlive it.
    for (auto& [event, id] : _buttonHandlers)
        event->Remove(id);
    _buttonHandlers.clear();
    _plateHandlers.clear();
    BaseWindowAnimatedMultiple::OnDestroy();
}

// Without an answers group the answer is no, so plates then ignore taps.
bool QuizWindow::AnswersTakeTaps() const {
    return _answersGroup && _answersGroup->BlocksRaycasts();
}

void QuizWindow::SetAnswersBlocking(bool blocking) {
    if (_answersGroup)
        _answersGroup->SetBlocksRaycasts(blocking);
}

// A listener takes the press over completely and the window stays open until its owner decides;
// only with no listener does the usual close run.
void QuizWindow::OnCloseButtonClicked() {
    if (_onSystemBackButtonClick.Count() > 0) {
        _onSystemBackButtonClick.Invoke();
        return;
    }
    BaseWindowAnimatedMultiple::OnCloseButtonClicked();
}

// --- Input ---

void QuizWindow::OnPlateClicked(std::int32_t index) {
    // Drops taps that arrive while the answers are locked, such as during a reveal after the
    // confirm.
    if (!AnswersTakeTaps())
        return;
    _selectedIndex = index;
    // Every plate hears the chosen index, not just the tapped one, so that an earlier choice can
    // lose its mark.
    for (const auto& item : _answerItems)
        item->Select(index);
    Raise(_onAnswerSelected, index);
    ShowAnswerButton(true);
}

void QuizWindow::OnConfirmClicked() {
    // The choice is an optional, so index 0 counts as chosen and only an empty one stops here.
    if (!_selectedIndex)
        return;
    // Locked before the event goes out, so no tap can change the answer while the owner handles
    // it.
    SetAnswersBlocking(false);
    Raise(_onAnswerConfirm);
}

// --- Building blocks ---

void QuizWindow::ShowAnswerButton(bool enabled) {
    if (!_answerButton)
        return;
    _answerButton->SetInteractable(enabled);
    // The qualified call runs the base button's own version, whatever the derived class does in
    // its version above.
    _answerButton->engine::ui::Button::SetInteractable(enabled);
    _answerButton->SetColorBackground(enabled ? Colors::QUIZ_BUTTON_ACTIVE.ToColor()
                                              : Colors::QUIZ_BOOSTER_INACTIVE.ToColor());
}

void QuizWindow::SetUserBooster(bool on) {
    // Remembered even when there is no button to show it.
    _boosterOn = on;
    if (!_boostButton)
        return;
    const engine::Color color = (on ? Colors::QUIZ_BOOSTER_ACTIVE : Colors::QUIZ_BOOSTER_INACTIVE).ToColor();
    _boostButton->SetBackgroundColor(color, true);
    _boostButton->SetBadgeFrameColor(color, true);
    _boostButton->SetInteractable(on);
}

// Fades and scales the booster together over 0.3 seconds. With no group it finishes at once, so it
// can sit in a list of waits without holding it up.
engine::Task<> QuizWindow::AnimationButtons(bool show) {
    if (!_boostButtonGroup)
        co_return;
    const float end = show ? 1.0f : 0.0f;
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Join(engine::tween::Fade(*_boostButtonGroup, end, kBoosterSeconds));
    sequence.Join(engine::tween::Scale(_boostButtonGroup->GetTransform(), end, kBoosterSeconds)
                      .SetEase(engine::Ease::OutBack));
    // Ties the tween to the window's object, and the token does the same for the wait on it.
    sequence.SetLink(GetGameObject());
    co_await engine::tween::AwaitCompletion(sequence, GetCancellationTokenOnDestroy());
}

engine::Task<> QuizWindow::ShowAnimatedButton(Widgets::ButtonWithAnimation* button, bool show) {
    // A finished task stands in for a missing button, so callers can wait on the result without a
    // check.
    if (!button)
        return engine::Task<>::CompletedTask();
    return button->GetAppearAsync(kButtonSeconds, GetCancellationTokenOnDestroy(), 0, show,
                                  engine::Ease::OutExpo);
}

// Each half takes half the duration: for a new question 0.5 seconds down to 0.9 and 0.5 back to
// full size. Nobody waits for it.
void QuizWindow::ScaleRectTransform(float duration) {
    if (!_questionPanel)
        return;
    engine::Sequence pulse = engine::Sequence::Create();
    pulse.Append(engine::tween::Scale(*_questionPanel, 0.9f, duration / 2).SetEase(engine::Ease::OutExpo));
    pulse.Append(engine::tween::Scale(*_questionPanel, 1.0f, duration / 2).SetEase(engine::Ease::OutExpo));
    pulse.SetLink(GetGameObject());
}

// Plates beyond the given answers get an empty text, so nothing of the previous question remains:
// with four plates and three answers the fourth is blank. Answers beyond the plates are ignored.
void QuizWindow::FillAnswers(const std::vector<std::string>& answers) {
    for (size_t i = 0; i < _answerItems.size(); ++i)
        _answerItems[i]->SetNewValue(static_cast<std::int32_t>(i),
                                     i < answers.size() ? answers[i] : std::string());
}

// --- Operations ---

void QuizWindow::Initialize(std::int32_t total) {
    // Stays locked until a question has finished appearing.
    SetAnswersBlocking(false);
    if (_progress)
        _progress->Initialize(total);
    _selectedIndex.reset();
    ShowAnswerButton(false);
    for (const auto& item : _answerItems)
        item->Initialize();
    if (_answerButton)
        _answerButton->PrepareForAppearAnimation();
    if (_nextQuestionButton)
        _nextQuestionButton->PrepareForAppearAnimation();
}

void QuizWindow::SetCountBoost(std::int32_t count) {
    // None left shows "Ad" in place of a zero; a count of 3 shows "3".
    _boostBadgeText = count == 0 ? std::string("Ad") : std::to_string(count);
    if (_boostButton)
        _boostButton->SetBadgeText(_boostBadgeText);
}

void QuizWindow::SetFreeHintBadge(bool available) {
    if (_freeHintBadge)
        _freeHintBadge->SetActive(available);
}

engine::Task<> QuizWindow::SetProgressAsync(std::int32_t questionIndex) {
    if (!_progress)
        return engine::Task<>::CompletedTask();
    return Quietly(_progress->SetProgressAsync(questionIndex, GetCancellationTokenOnDestroy()));
}

// Works in three stages: hide the old plates and buttons, swap the answers, show the new ones. The
// texts are taken by value because the coroutine still needs them after the caller's arguments may
// be gone.
engine::Task<> QuizWindow::SetNewQuestionAsync(std::string question, std::vector<std::string> answers) {
    engine::Ref<QuizWindow> self(*this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    ShowAnswerButton(false);
    ScaleRectTransform(kNewQuestionSeconds);
    // Not waited for: the text changes over its own second while the plates hide and show.
    if (_questionText)
        Quietly(Widgets::SwitchTextAsync(_questionText, question, kNewQuestionSeconds, token)).Forget();
    std::vector<engine::Task<>> hide;
    hide.push_back(AnimationButtons(false));
    hide.push_back(ShowAnimatedButton(_nextQuestionButton.Get(), false));
    for (const auto& item : _answerItems)
        hide.push_back(item->HideAsync(token));
    co_await engine::WhenAll(std::move(hide));
    // The window may have been destroyed during the wait, and then its fields must not be touched.
    if (!self)
        co_return;
    // Done between hiding and showing, so the player does not see the texts change on the plates.
    FillAnswers(answers);
    std::vector<engine::Task<>> show;
    show.push_back(AnimationButtons(true));
    show.push_back(ShowAnimatedButton(_answerButton.Get(), true));
    for (const auto& item : _answerItems)
        show.push_back(item->ShowAsync(token));
    co_await engine::WhenAll(std::move(show));
    if (!self)
        co_return;
    // Forgets the choice made for the previous question, so confirming needs a fresh tap.
    _selectedIndex.reset();
    ShowAnswerButton(false);
    SetUserBooster(true);
    // Last, so that no tap counts before the choice has been reset.
    SetAnswersBlocking(true);
}

engine::Task<> QuizWindow::RestoreQuestionAsync(std::string question, std::vector<std::string> answers,
                                                std::int32_t questionIndex, std::int32_t chosenIndex,
                                                std::vector<std::int32_t> wrongAnswers) {
    engine::Ref<QuizWindow> self(*this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // Goes straight to the saved question, without the waited step that SetProgressAsync makes.
    if (_progress)
        _progress->SetProgress(questionIndex);
    // Here -1 stands for no choice, while 0 is the first answer and must be kept.
    if (chosenIndex != -1)
        _selectedIndex = chosenIndex;
    else
        _selectedIndex.reset();
    ScaleRectTransform(kRestoreSeconds);
    if (_questionText)
        Quietly(Widgets::SwitchTextAsync(_questionText, question, kRestoreSeconds, token)).Forget();
    FillAnswers(answers);
    if (!wrongAnswers.empty()) {
        DisableAnswers(wrongAnswers);
        // With one wrong answer the booster stays on, as 1 is below 2; with two or more it goes
        // off.
        SetUserBooster(wrongAnswers.size() < 2);
    }
    std::vector<engine::Task<>> show;
    show.push_back(AnimationButtons(true));
    show.push_back(ShowAnimatedButton(_answerButton.Get(), true));
    // Each plate gets the chosen index, so a saved choice comes back as the plates appear.
    for (const auto& item : _answerItems)
        show.push_back(item->ShowRestoreAsync(chosenIndex, token));
    co_await engine::WhenAll(std::move(show));
    if (!self)
        co_return;
    // A restored choice can be confirmed at once, with no new tap.
    ShowAnswerButton(chosenIndex != -1);
    SetAnswersBlocking(true);
}

void QuizWindow::DisableAnswers(const std::vector<std::int32_t>& indexes) {
    for (const auto& item : _answerItems)
        item->DisableExcept(indexes);
}

void QuizWindow::ApplyBoost(const std::vector<std::int32_t>& indexes) {
    SetUserBooster(false);
    DisableAnswers(indexes);
    // Confirm stays on only if there is a choice and the boost did not strike it: choice 1
    // survives {0, 3} but not {1, 3}. The first test also keeps an empty choice from being read.
    const bool chosenStays =
        _selectedIndex && std::find(indexes.begin(), indexes.end(), *_selectedIndex) == indexes.end();
    ShowAnswerButton(chosenStays);
}

engine::Task<> QuizWindow::RevealCorrectAnswer(std::int32_t correctIndex) {
    engine::Ref<QuizWindow> self(*this);
    const engine::CancellationToken token = GetCancellationTokenOnDestroy();
    SetUserBooster(false);
    // A copy, so the loop does not depend on the window's own list while it waits. Each plate is
    // tested in its turn because it may vanish meanwhile.
    const auto items = _answerItems;
    for (const auto& item : items) {
        if (!item)
            continue;
        // Waited for one by one, so the plates are checked in order and not together.
        co_await item->CheckAnswerAsync(correctIndex, token);
    }
    if (!self)
        co_return;
    // Both animations start together and are not waited for, so the task ends before the buttons
    // have finished changing places.
    ShowAnimatedButton(_answerButton.Get(), false).Forget();
    ShowAnimatedButton(_nextQuestionButton.Get(), true).Forget();
}

void QuizWindow::SetTextContinueButton(const std::string& text) {
    if (_nextQuestionButtonText)
        _nextQuestionButtonText->SetText(text);
}

void QuizWindow::SetInteractive(bool interactive) {
    // Acts on the window's own group and not on the answers group, so turning it back on does not
    // unlock the answers.
    if (_canvasGroup)
        _canvasGroup->SetBlocksRaycasts(interactive);
}

void QuizWindow::SetInteractable(bool interactable) {
    if (_canvasGroup)
        _canvasGroup->SetInteractable(interactable);
}

}  // namespace Client::Windows
