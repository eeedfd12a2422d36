/*
 * Fills the home page's play button and closes the page to touches after a press. SetActiveTab
 * marks the tab button and, on activation, rewrites the texts from _nextLevelNumber and
 * _isContentEnded, so both have to be set before it runs. A press goes through Play, which asks
 * the lives controller first and then starts the timed block.
 */
#include "screens/widgets/tabs/HomeTab.h"

#include "engine/tasks/Await.h"
#include "ui/localization/LocalizationText.h"

namespace Client::Tabs {

void HomeTab::SetParts(const Parts& parts) {
    _content = parts.content;
    _pageAnimator = parts.pageAnimator;
    _tabButton = parts.tabButton;
    _playButton = parts.playButton;
    _playButtonDescription = parts.playButtonDescription;
    _playButtonSubTitle = parts.playButtonSubTitle;
}

void HomeTab::InjectFrom(engine::di::IObjectResolver& resolver) {
    Inject(resolver.Resolve<LivesController>());
}

bool HomeTab::ShowNotEnoughWindow(const std::function<void()>&, const std::function<void()>&) {
    return IsOutOfLives();
}

engine::Task<> HomeTab::Play() {
    if (IsOutOfLives())
        return engine::Task<>::CompletedTask();
    return BlockTouches(_content, GetCancellationTokenOnDestroy());
}

void HomeTab::Awake() {
    if (_playButton)
        _playHandler = _playButton->OnClick().Add([this] { Play().Forget(); });
}

void HomeTab::OnDestroy() {
    if (_playButton)
        _playButton->OnClick().Remove(_playHandler);
}

void HomeTab::SetActiveTab(bool active) {
    if (_tabButton)
        _tabButton->SetActiveTab(active);
    if (active)
        UpdateView();
    else
        Dispose();
}

void HomeTab::UpdateView() {
    if (_content)
        _content->SetBlocksRaycasts(true);
    using Orvanta::Localizations::LocalizationText;
    using Orvanta::Localizations::Rule;
    if (_playButtonDescription)
        LocalizationText::Show(*_playButtonDescription,
                               Rule::Create(_isContentEnded ? "continue_but" : "start_but"));
    // The cast comes before the addition, so the sum is made in 64 bits: 7 is shown as 8.
    if (_playButtonSubTitle)
        LocalizationText::Show(
            *_playButtonSubTitle,
            Rule::Create("start_game_text", static_cast<std::int64_t>(_nextLevelNumber) + 1));
}

bool HomeTab::IsOutOfLives() const {
    return _livesController && _livesController->IsTimeToShowNotEnough();
}

// Static and working on its own copies, so the coroutine does not reach into a tab destroyed
// during the wait.
engine::Task<> HomeTab::BlockTouches(engine::Ref<engine::ui::CanvasGroup> content,
                                     engine::CancellationToken destroyed) {
    if (!content)
        co_return;
    content->SetBlocksRaycasts(false);
    engine::Task<> waited = engine::Delay(kPlayTouchBlock, destroyed);
    co_await waited;
    // The content may have gone during the wait, hence the second test. A cancelled wait leaves at
    // the co_await and never reaches this step.
    if (content)
        content->SetBlocksRaycasts(true);
}

}  // namespace Client::Tabs
