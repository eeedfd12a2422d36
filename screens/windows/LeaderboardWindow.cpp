/*
 * Fills the three league lists, remembers which visible row is the player's, and draws attention
 * to that row once the window has appeared. SetParts must come first, as the other methods work on
 * the parts it stores; Initialize then chooses the row that AfterShowAsync scrolls to and bounces
 * and that UpdateView renames. Clicks on a list's rename button pass through OnListChangeName to
 * the window's own event. Hide and OnDestroy both go through RemoveListeners, which tells the
 * close subscribers before dropping them.
 */
#include "screens/windows/LeaderboardWindow.h"

#include <algorithm>

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenTask.h"
#include "engine/tween/UiTweens.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {

using Orvanta::Core::Tools::Extensions::Translate;

namespace {

constexpr float kScrollSeconds = 0.5f;
constexpr float kBounceSeconds = 0.4f;
constexpr float kNameSeconds = 0.2f;

}  // namespace

void LeaderboardWindow::SetParts(const Parts& parts) {
    _container = parts.container;
    _topPanel = parts.topPanel;
    // The order of the lists matters: GetPlaceRang turns a rank into an index here, so gold must
    // be 0 and bronze 2.
    for (std::size_t i = 0; i < parts.lists.size(); ++i)
        _placeLeaderboardLists[i] = parts.lists[i];
    _playButton = parts.playButton;
    _playButtonText = parts.playButtonText;
    _levelNumberText = parts.levelNumberText;
    _animation = parts.animation;
    _scrollRect = parts.scrollRect;
}

// Overrides the padding set by the template: the sides become 150 on a tablet and 75 elsewhere,
// top and bottom 0.
void LeaderboardWindow::Awake() {
    ALeaderboardWindow::Awake();
    if (_container) {
        const int side = Orvanta::UI::Screen::IsTablet() ? 150 : 75;
        engine::ui::RectOffset padding = _container->Padding();
        padding.left = padding.right = side;
        padding.top = padding.bottom = 0;
        _container->SetPadding(padding);
    }
}

// Callers must test for -1 before using the result as an index.
int LeaderboardWindow::GetPlaceRang(int rank) {
    return rank >= 0 && rank <= 2 ? 2 - rank : -1;
}

float LeaderboardWindow::ScrollTarget(float H, float V, float Cy, float Py, float Ty, float h) {
    // Returning here also keeps the division below from meeting a zero or negative H - V.
    if (H <= V)
        return 1;
    const float o = (Cy + H * Py - Ty - V / 2 + h / 2) / (H - V);
    // o grows downwards while the scroll position is 1 at the top, so it is limited to 0..1 and
    // turned over.
    return o < 0 ? 1 : 1 - std::min(o, 1.0f);
}

void LeaderboardWindow::Initialize(const ViewParams& params) {
    if (_levelNumberText)
        _levelNumberText->SetText(engine::Format(Translate("level_n"), params.currentLevel));
    if (_playButtonText)
        _playButtonText->SetText(Translate(params.wasStarted ? "continue_but" : "start_but"));
    for (const auto& list : _placeLeaderboardLists) {
        if (!list)
            continue;
        const auto entry = params.leaderboardData.find(list->Rank());
        // A league without an entry keeps what it showed before; an entry with no members is still
        // passed on, so that the list can show its empty state.
        if (entry == params.leaderboardData.end())
            continue;
        // Removing first keeps a repeated Initialize from subscribing twice, which would raise the
        // rename event twice per click.
        list->OnChangeNameButtonClick().Remove(this, &LeaderboardWindow::OnListChangeName);
        list->OnChangeNameButtonClick().Add(this, &LeaderboardWindow::OnListChangeName);
        list->Initialize(&entry->second, params.IsVisible);
    }
    // Cleared before the search, so that a call that finds no row does not leave the previous
    // target behind.
    _playerLeaderboardView = nullptr;
    const int index = GetPlaceRang(static_cast<int>(params.userRank));
    if (index < 0 || !_placeLeaderboardLists[index])
        return;
    const auto rows = _placeLeaderboardLists[index]->PlayerLeaderboardViews();
    const int row = params.placeInRank - 1;
    // Hidden rows do not count, so this has to follow the lists' Initialize above, which settles
    // which rows are active.
    if (row >= 0 && row < static_cast<int>(rows.size()) && rows[row] &&
        rows[row]->GetGameObject().ActiveSelf())
        _playerLeaderboardView = rows[row];
}

void LeaderboardWindow::OnShowed() {
    ALeaderboardWindow::OnShowed();
    AfterShowAsync().Forget();
}

engine::Task<> LeaderboardWindow::AfterShowAsync() {
    engine::CancellationToken token = GetCancellationTokenOnDestroy();
    // The window can disappear during any wait, so the reference is tested again after waiting.
    // Destruction also cancels the token, and the catch ends the routine quietly, as nobody awaits
    // it.
    engine::Ref<LeaderboardWindow> self(*this);
    try {
        if (_animation) {
            engine::Task<> entry = engine::tween::AwaitCompletion(_animation->Show(), token);
            co_await entry;
        }
        // The corners are measured only after the entry animation and one more frame, when the
        // rows have stopped moving.
        engine::Task<> frame = engine::NextFrame(token);
        co_await frame;
        if (!self || !_playerLeaderboardView || !_scrollRect || !_scrollRect->Viewport() ||
            !_scrollRect->Content())
            co_return;
        engine::ui::RectTransform& row = _playerLeaderboardView->Rect();
        engine::ui::RectTransform& viewport = *_scrollRect->Viewport();
        engine::ui::RectTransform& content = *_scrollRect->Content();
        const auto rowCorners = row.GetWorldCorners();
        const auto viewCorners = viewport.GetWorldCorners();
        // Corner 1 is a top corner and 0 a bottom one, so a row counts as inside only when it fits
        // whole: in a view from 0 to 1000, a row from 950 to 1062 still causes a scroll.
        const bool inside = viewCorners[1].y >= rowCorners[1].y && viewCorners[0].y <= rowCorners[0].y;
        if (!inside) {
            const float target =
                ScrollTarget(content.GetRect().height, viewport.GetRect().height, content.Position().y,
                             content.Pivot().y, row.Position().y, row.GetRect().height);
            engine::Tween scroll = engine::tween::ScrollVertical(*_scrollRect, target, kScrollSeconds)
                                       .SetEase(engine::Ease::OutCubic);
            engine::Task<> scrolled = engine::tween::AwaitCompletion(scroll, token);
            co_await scrolled;
        }
        if (self && _playerLeaderboardView) {
            engine::Task<> bounce = engine::tween::AwaitCompletion(
                _playerLeaderboardView->AnimateTextBounce(kBounceSeconds), token);
            co_await bounce;
        }
    } catch (const engine::OperationCanceledException&) {
    }
}

// Without a target row the new name is not shown anywhere in this window.
void LeaderboardWindow::UpdateView(const std::string& userName) {
    if (_playerLeaderboardView)
        _playerLeaderboardView
            ->AnimateTextChangeAsync(userName, kNameSeconds, GetCancellationTokenOnDestroy())
            .Forget();
}

void LeaderboardWindow::RemoveListeners() {
    // Subscribers are told before they are removed. As the list is then empty, the call from
    // OnDestroy after a Hide does not notify them a second time.
    if (_onClosed.HasSubscribers())
        _onClosed.Invoke();
    for (const auto& list : _placeLeaderboardLists)
        if (list)
            list->OnChangeNameButtonClick().Remove(this, &LeaderboardWindow::OnListChangeName);
    _onChangeNameButtonClick.RemoveAll();
    _onClosed.RemoveAll();
    _onSystemBackButtonClick.RemoveAll();
}

engine::Sequence LeaderboardWindow::Hide() {
    // Runs as hiding starts, so the close event comes before the animation and later clicks are no
    // longer passed on.
    RemoveListeners();
    engine::Sequence sequence = engine::Sequence::Create();
    if (_animation)
        sequence.Append(_animation->Hide());
    // The base class's hide starts 0.3 seconds in, whether or not the window's own animation has
    // finished.
    sequence.Insert(0.3f, ALeaderboardWindow::Hide());
    return sequence;
}

void LeaderboardWindow::OnCloseButtonClicked() {
    // Subscribers to the back event take over completely: the base class's close handling runs
    // only when there are none.
    if (_onSystemBackButtonClick.HasSubscribers()) {
        _onSystemBackButtonClick.Invoke();
        return;
    }
    ALeaderboardWindow::OnCloseButtonClicked();
}

void LeaderboardWindow::OnDestroy() {
    // Destroy subscribers hear first; RemoveListeners then raises the close event if the window
    // goes away without having been hidden.
    _onDestroyed.Invoke();
    _onDestroyed.RemoveAll();
    RemoveListeners();
    ALeaderboardWindow::OnDestroy();
}

}  // namespace Client::Windows
