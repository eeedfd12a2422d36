/*
 * Runs the daily goals card: it registers with the goals service, shows the goals list or the quiz
 * offer according to a status, and plays pending progress when the card appears. Initialize and
 * SetNewInfo put the card into a resting state without animation. For an animated show,
 * PrepareForAppearAnimation fetches the changes and the status first, and Show then builds the
 * matching sequence from them. The service may be null, in which case the card hides itself when
 * it is prepared.
 */
#include "screens/widgets/menu/DailyGoalsView.h"

#include <utility>

#include "core/tools/StringExtensions.h"
#include "engine/tasks/Await.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UiTweens.h"
#include "screens/widgets/ScreenSounds.h"
#include "ui/audio/AudioKeys.h"

namespace Client::Widgets {

using Orvanta::Core::Audio::AudioKeys;
using Scripts::DataManger::Services::DailyGoalChangeInfoData;
using Scripts::DataManger::Services::DailyGoalInfoData;

void DailyGoalsView::SetParts(const Parts& parts) {
    _rootView = parts.rootView;
    _canvasGroup = parts.canvasGroup;
    _timerText = parts.timerText;
    _buttonOpenToolkit = parts.buttonOpenToolkit;
    _containerGoals = parts.containerGoals;
    _containerQuiz = parts.containerQuiz;
    _layoutGroup = parts.layoutGroup;
    _layoutElement = parts.layoutElement;
}

void DailyGoalsView::InjectFrom(engine::di::IObjectResolver& resolver) {
    // Resolving a list lets the service be absent: an empty list gives null, and with several
    // registrations the last one is used.
    auto services = resolver.ResolveAll<DailyGoalsService>();
    Construct(services.empty() ? nullptr : services.back(), ResolveAudioManager(resolver));
}

void DailyGoalsView::Construct(std::shared_ptr<DailyGoalsService> dailyGoalsService,
                               std::shared_ptr<Orvanta::Core::Audio::AudioManager> audioManager) {
    _dailyGoalsService = std::move(dailyGoalsService);
    _audioManager = std::move(audioManager);
}

// Connects the buttons known at this moment, so SetParts has to run first; a button set later gets
// no handler.
void DailyGoalsView::Awake() {
    if (_buttonOpenToolkit)
        _buttonOpenToolkit->OnClick().Add(this, &DailyGoalsView::OpenTooltip);
    if (_containerQuiz && _containerQuiz->ButtonPlayQuiz())
        _containerQuiz->ButtonPlayQuiz()->OnClick().Add(this, &DailyGoalsView::PlayQuiz);
}

void DailyGoalsView::Start() {
    if (!_dailyGoalsService)
        return;
    if (!_dailyGoalsService->IsRegistered(_identifierView))
        _dailyGoalsService->Register(*this);
    // The handler is kept because the lambda holds this: OnDestroy must remove it, or the service
    // would call into a destroyed card.
    _loadedHandler =
        _dailyGoalsService->OnDailyGoalsLoadedFromServer().Add([this](bool enabled) { EnableView(enabled); });
}

void DailyGoalsView::OnDestroy() {
    if (_dailyGoalsService) {
        _dailyGoalsService->OnDailyGoalsLoadedFromServer().Remove(_loadedHandler);
        // A later card of the same key may have taken this one's place.
        if (_dailyGoalsService->FindView(_identifierView) == this)
            _dailyGoalsService->Unregister(_identifierView);
    }
    if (_buttonOpenToolkit)
        _buttonOpenToolkit->OnClick().RemoveAll();
    if (_containerQuiz && _containerQuiz->ButtonPlayQuiz())
        _containerQuiz->ButtonPlayQuiz()->OnClick().RemoveAll();
    _onPlayQuiz.RemoveAll();
    OnOpenGoalsTooltip().RemoveAll();
}

void DailyGoalsView::PrepareForAppearAnimation() {
    if (!_dailyGoalsService) {
        // Without a service the card's own object is switched off. With a disabled service only
        // _rootView is, and EnableView can bring that back when the service reports that the goals
        // have loaded.
        GetGameObject().SetActive(false);
        return;
    }
    const bool enabled = _dailyGoalsService->IsEnable();
    if (_rootView)
        _rootView->SetActive(enabled);
    if (!enabled)
        return;
    // Same check as in Start, so the card is registered before its changes are asked for,
    // whichever of the two runs first.
    if (!_dailyGoalsService->IsRegistered(_identifierView))
        _dailyGoalsService->Register(*this);
    UpdateLayoutHeightAsync().Forget();
    // Must come before SetChangeInfo. It works out IsCompleted from the old progress, and would
    // otherwise erase the completion that a pending change has just announced, so the completed
    // look would not be played.
    if (_containerGoals)
        _containerGoals->PrepareToAppearAnimation();
    const Scripts::DataManger::Services::GoalsChangeView change =
        _dailyGoalsService->GetDailyGoalChangeInfo(_identifierView);
    _statusView = change.Status;
    // Passing false keeps the changes pending, so that Show can animate them.
    if (!change.Infos.empty() && _containerGoals)
        _containerGoals->SetChangeInfo(change.Infos, false);
}

// Expects PrepareForAppearAnimation to have set _statusView and the pending changes. The inner
// sequences are built during this call, so their starting poses apply at once, even though they
// play after the card has faded in.
engine::Sequence DailyGoalsView::Show(float duration, float delay, engine::Ease ease) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_canvasGroup)
        sequence.Append(engine::tween::Fade(*_canvasGroup, 1, duration).SetDelay(delay).SetEase(ease));
    sequence.Join(engine::tween::Scale(GetTransform(), 1.0f, duration).SetEase(ease));
    switch (_statusView) {
        case Status::QuizAnimation:
            sequence.Append(ChangeItemsAndShowQuiz());
            break;
        case Status::CompletedAnimation:
            sequence.Append(ChangeItemsAndHideQuiz());
            break;
        default:
            sequence.Append(ChangeItems());
            break;
    }
    return sequence;
}

engine::Sequence DailyGoalsView::Hide(float duration, float delay, engine::Ease ease) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (_canvasGroup)
        sequence.Append(engine::tween::Fade(*_canvasGroup, 0, duration).SetDelay(delay).SetEase(ease));
    sequence.Join(engine::tween::Scale(GetTransform(), 0.0f, duration).SetEase(ease));
    return sequence;
}

engine::Sequence DailyGoalsView::ChangeItems() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!_containerGoals)
        return sequence;
    // Asked first, because building the items' sequence clears the flags this reads. Without a
    // change there is no sound.
    const bool changed = _containerGoals->HasChangesItem();
    sequence.Append(_containerGoals->ChangeItems(engine::Ease::Linear, kChangeSeconds));
    if (changed)
        sequence.InsertCallback(kGoalSoundAt, [this] { PlaySound(AudioKeys::goal); });
    return sequence;
}

engine::Sequence DailyGoalsView::ChangeItemsAndShowQuiz() {
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(ChangeItems());
    if (!_containerGoals || !_containerQuiz)
        return sequence;
    sequence.AppendCallback([this] { PlaySound(AudioKeys::finish); });
    sequence.Append(_containerGoals->Hide(engine::Ease::Linear, kItemSeconds));
    // Joined rather than appended, so the quiz slides in while the goals are closing instead of
    // waiting for the last one.
    sequence.Join(_containerQuiz->Show(engine::Ease::Linear, kQuizShowSeconds));
    return sequence;
}

engine::Sequence DailyGoalsView::ChangeItemsAndHideQuiz() {
    engine::Sequence sequence = engine::Sequence::Create();
    if (!_containerGoals || !_containerQuiz) {
        sequence.Append(ChangeItems());
        return sequence;
    }
    // Happens at once, before the sequence plays, so the quiz is already off during the pause.
    _containerQuiz->EnableContainer(false);
    // Show, called further down, adds the offset a second time while the sequence is being built.
    // From 0 with an offset of 1000 the list therefore waits at 2000 during the pause, until the
    // callback puts it at 0.
    if (engine::ui::RectTransform* rect = _containerGoals->Rect())
        rect->SetAnchoredPosition(
            {rect->AnchoredPosition().x + _containerGoals->_offset, rect->AnchoredPosition().y});
    sequence.AppendInterval(kHideQuizPause);
    // The callback holds its own reference and tests it again when it runs, since the pause lies
    // between building and running.
    engine::Ref<DailyGoalsContainer> goals = _containerGoals;
    sequence.AppendCallback([goals] {
        if (goals)
            goals->EnableContainer(true);
    });
    sequence.Append(_containerQuiz->Hide(engine::Ease::Linear, kQuizFadeSeconds));
    sequence.Join(_containerGoals->Show(engine::Ease::Linear, kItemSeconds));
    sequence.Join(_containerGoals->ShowItem(kItemSeconds));
    sequence.Append(ChangeItems());
    return sequence;
}

void DailyGoalsView::EnableView(bool enable) {
    // A repeated report of the same state is ignored, so a visible card does not play its entrance
    // again.
    if (!_rootView || enable == _rootView->ActiveSelf())
        return;
    _rootView->SetActive(enable);
    if (!enable)
        return;
    PrepareForAppearAnimation();
    Show(kChangeSeconds, 0, engine::Ease::OutExpo);
}

void DailyGoalsView::Initialize(const std::vector<DailyGoalInfoData>& infos) {
    if (_containerGoals)
        _containerGoals->Initialize(infos);
    int done = 0;
    for (const DailyGoalInfoData& info : infos)
        if (info.MaxValue > 0 && info.TargetValue >= info.MaxValue)
            ++done;
    constexpr int kRegularGoals = 3;
    // The first test wins. With 4 goals, 4 done gives Completed, 3 gives Quiz and 2 gives
    // BeforeQuiz; with 3 goals, 3 done gives Completed. An empty list gives BeforeQuiz. Which
    // goals are done makes no difference, just how many.
    _statusView = done == static_cast<int>(infos.size()) && !infos.empty() ? Status::Completed
                  : done == kRegularGoals                                  ? Status::Quiz
                                                                           : Status::BeforeQuiz;
    // The reset makes both containers invisible, so it has to come before ApplyStatusView, which
    // turns the right one on.
    if (_containerGoals)
        _containerGoals->ResetContainer();
    if (_containerQuiz)
        _containerQuiz->ResetContainer();
    ApplyStatusView(_statusView);
}

void DailyGoalsView::SetNewInfo(const std::vector<DailyGoalChangeInfoData>& infos, Status status) {
    _statusView = status;
    ApplyStatusView(status);
    // Passing true adds the changes to the progress at once and leaves nothing pending for
    // ChangeItems.
    if (!infos.empty() && _containerGoals)
        _containerGoals->SetChangeInfo(infos, true);
}

void DailyGoalsView::SetTimerText(const std::string& text) {
    if (_timerText)
        _timerText->SetText(text);
}

// An animated status rests on the look its animation starts from: QuizAnimation on the goals list,
// CompletedAnimation on the quiz.
void DailyGoalsView::ApplyStatusView(Status status) {
    switch (status) {
        case Status::BeforeQuiz:
        case Status::QuizAnimation:
            SetStatusBeforeQuiz();
            break;
        case Status::Quiz:
        case Status::CompletedAnimation:
            SetStatusQuiz();
            break;
        case Status::Completed:
            SetStatusCompleted();
            break;
    }
}

void DailyGoalsView::SetStatusBeforeQuiz() {
    if (_containerGoals)
        _containerGoals->EnableContainer(true);
    if (_containerQuiz)
        _containerQuiz->EnableContainer(false);
}

void DailyGoalsView::SetStatusQuiz() {
    if (_containerGoals)
        _containerGoals->EnableContainer(false);
    if (_containerQuiz)
        _containerQuiz->EnableContainer(true);
}

// When everything is done the card goes back to the goals list, with the quiz off.
void DailyGoalsView::SetStatusCompleted() {
    SetStatusBeforeQuiz();
}

engine::Task<> DailyGoalsView::UpdateLayoutHeightAsync() {
    if (!_layoutElement)
        co_return;
    // Waits a frame so that the layout can settle before the list's width is read. The element is
    // tested again afterwards because it may have gone in the meantime.
    co_await engine::NextFrame(GetCancellationTokenOnDestroy());
    if (!_layoutElement)
        co_return;
    float height = 0;
    if (_layoutGroup) {
        const float width =
            _containerGoals && _containerGoals->Rect() ? _containerGoals->Rect()->GetRect().width : 0;
        // The height follows the width: the list's width less the inset, times the cell's share,
        // gives the cell height, to which spacing, vertical padding and a fixed extra are added.
        // Without a layout group the height is 0.
        const float cell = _containerGoals ? (width - kCellInset) * kCellShare : 0;
        const engine::ui::RectOffset padding = _layoutGroup->Padding();
        height =
            cell + _layoutGroup->Spacing() + static_cast<float>(padding.top + padding.bottom) + kHeightExtra;
    }
    _layoutElement->SetPreferredHeight(height);
    _layoutElement->SetMinHeight(height);
}

void DailyGoalsView::PlaySound(const char* key) const {
    if (_audioManager && _audioManager->Sfx())
        _audioManager->Sfx()->Play(key, 1, 1, true);
}

void DailyGoalsView::OpenTooltip() {
    // Without a listener nobody could show the tooltip, so no request is built.
    if (!OnOpenGoalsTooltip().HasSubscribers() || !_buttonOpenToolkit)
        return;
    const engine::Vector3 position = _buttonOpenToolkit->GetTransform().Position();
    TooltipRequest request;
    request.WorldPoint = {position.x, position.y + kTooltipRise};
    request.Position = Orvanta::UI::Tooltips::PreferredPosition::Upper;
    request.ContentInit = [](Orvanta::UI::Tooltips::KitTooltipLocalizedTextContent& content) {
        content.SetText(Orvanta::Core::Tools::Extensions::Translate("todays_goals_description"));
    };
    OnOpenGoalsTooltip().Invoke(request);
}

void DailyGoalsView::PlayQuiz() {
    // The tap sound plays even when nothing is subscribed to the quiz event.
    PlayTap(_audioManager);
    if (_onPlayQuiz.HasSubscribers())
        _onPlayQuiz.Invoke();
}

}  // namespace Client::Widgets
