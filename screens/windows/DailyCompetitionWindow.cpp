/*
 * Shows the day's theme cards and, when asked, replays the progress of the level just won.
 * Initialize fills the cards from the records and, for an animated opening, PrepareForAnimation
 * then sets them back to the earlier state. Show prepares the goals view, and OnShowed starts
 * AnimateAfterShow, which plays the change and brings in the leaderboard place and the goals. The
 * stored records and the animation flag link these stages, so Initialize has to run before Show.
 * Sounds are only raised as events with an id, for a listener to play.
 */
#include "screens/windows/DailyCompetitionWindow.h"

#include "core/tools/StringExtensions.h"
#include "engine/object/GameObject.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "engine/tween/TweenTask.h"
#include "engine/ui/LayoutRebuilder.h"
#include "screens/widgets/menu/PlaceLeaderboardPanel.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {

namespace {

using Managers::ThemeStatus;
using Orvanta::Core::Tools::Extensions::Translate;

// PlayGoalSound in the header spells out the same "goal" id, so the two have to change together.
constexpr const char* kGoalSound = "goal";
constexpr const char* kFinishSound = "finish";
constexpr const char* kTapSound = "tap";

}  // namespace

void DailyCompetitionWindow::SetParts(const Parts& parts) {
    _layoutGroup = parts.layoutGroup;
    _mainTopPanel = parts.mainTopPanel;
    _titleText = parts.titleText;
    // The list is emptied first, so a second call replaces the cards instead of adding to them.
    _themes.clear();
    for (Widgets::DailyCompetitionTheme* theme : parts.themes)
        _themes.emplace_back(theme);
    _startButton = parts.startButton;
    _startButtonDescription = parts.startButtonDescription;
    _goalsContainer = parts.goalsContainer;
    _dailyGoalsView = parts.dailyGoalsView;
    _menuTooltipTemplate = parts.menuTooltipTemplate;
}

void DailyCompetitionWindow::Awake() {
    if (!_layoutGroup)
        return;
    // The same margin goes on both sides: 150 on a tablet and 75 on a phone, with 48 at the bottom
    // on either.
    const int margin = Orvanta::UI::Screen::IsTablet() ? kTabletMargin : kPhoneMargin;
    _layoutGroup->SetPadding({margin, margin, 0, kBottomMargin});
}

void DailyCompetitionWindow::Initialize(const std::vector<ThemeData>& themeDataList, std::int32_t nextLevel,
                                        bool dailyGoalsEnabled, const std::string& title,
                                        bool isAnimationRequired) {
    // The records and the flag are stored before the count is checked, because ActiveThemeIndex,
    // Show and AnimateAfterShow read them later, whatever the count was.
    _themesDataList = themeDataList;
    _isAnimationRequired = isAnimationRequired;
    if (_titleText)
        _titleText->SetText(title);
    if (themeDataList.size() != kThemesCount)
        return;
    for (std::size_t i = 0; i < _themes.size() && i < themeDataList.size(); ++i)
        if (_themes[i])
            _themes[i]->Init(themeDataList[i]);
    if (_goalsContainer)
        _goalsContainer->SetActive(dailyGoalsEnabled);
    // The flag keeps a repeated Initialize from subscribing twice, which would handle each tooltip
    // request twice. OnDestroy reads it to know whether there is a handler to remove.
    if (_dailyGoalsView && !_followsGoalsTooltip) {
        _dailyGoalsView->OnOpenGoalsTooltip().Add(this, &DailyCompetitionWindow::ShowTooltip);
        _followsGoalsTooltip = true;
    }
    if (_startButtonDescription)
        _startButtonDescription->SetText(engine::Format(Translate("level_n"), nextLevel));
    // This has to follow the Init calls above, since it overwrites one or two of the cards with
    // their earlier state.
    if (isAnimationRequired)
        PrepareForAnimation(themeDataList);
}

void DailyCompetitionWindow::ShowTooltip(const TooltipRequest& data) {
    // The tooltip is made on the first request and kept in _menuTooltip for later ones; without
    // one there is nothing to show. Showing it is tied to the window's destroy token, so it does
    // not outlive the window.
    if (!Widgets::EnsureWindowTooltip(_menuTooltip, _menuTooltipTemplate, GetTransform(),
                                      [this] { PlaySound(kTapSound); }))
        return;
    _menuTooltip->ShowAsync(data, GetCancellationTokenOnDestroy()).Forget();
    _menuTooltip->InitClose();
}

int DailyCompetitionWindow::ActiveThemeIndex() const {
    for (std::size_t i = 0; i < _themesDataList.size(); ++i)
        if (_themesDataList[i].Status == ThemeStatus::Active)
            return static_cast<int>(i);
    return -1;
}

void DailyCompetitionWindow::PrepareForAnimation(const std::vector<ThemeData>& themeDataList) {
    const int active = ActiveThemeIndex();
    if (active < 0 || static_cast<std::size_t>(active) >= _themes.size())
        return;
    const ThemeData& record = themeDataList[static_cast<std::size_t>(active)];
    Widgets::DailyCompetitionTheme* card = _themes[static_cast<std::size_t>(active)].Get();
    // The level count of the active theme tells what the last win did. Above zero, the win was
    // inside this theme: a record at 3 is shown at 2, and the replay then marks the level with
    // index 2. At zero the theme has only just opened, so the win belongs to the theme before it.
    if (record.CurrentLevelInTheme != 0) {
        // A level of this theme was just won: the card shows the theme one level before.
        ThemeData before = record;
        before.CurrentLevelInTheme -= 1;
        if (card)
            card->Init(before);
        return;
    }
    // The level just won finished the previous theme: it shows as still in play, on its last level.
    if (card)
        card->SetClosed();
    if (active == 0)
        return;
    const ThemeData& previous = themeDataList[static_cast<std::size_t>(active - 1)];
    // Only the fields set here differ from the defaults. A finished theme of 5 levels is shown as
    // active at level 4, which leaves its last level for AnimateCompleteThemeAnimation to mark.
    ThemeData inPlay;
    inPlay.ThemeKey = previous.ThemeKey;
    inPlay.ThemeName = previous.ThemeName;
    inPlay.LevelsCount = previous.LevelsCount;
    inPlay.Score = previous.Score;
    inPlay.CurrentLevelInTheme = previous.LevelsCount - 1;
    inPlay.Status = ThemeStatus::Active;
    if (Widgets::DailyCompetitionTheme* previousCard = _themes[static_cast<std::size_t>(active - 1)].Get())
        previousCard->Init(inPlay);
}

engine::Sequence DailyCompetitionWindow::Show() {
    // The goals card measures its width for its height: the column is laid out before it does.
    if (_layoutGroup)
        engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(engine::ui::RequireRectTransform(*_layoutGroup));
    // The goals are prepared before the window appears, because their own Show comes only at the
    // end of AnimateAfterShow.
    if (_isAnimationRequired && _dailyGoalsView)
        _dailyGoalsView->PrepareForAppearAnimation();
    engine::Sequence sequence = engine::Sequence::Create();
    sequence.Append(BaseWindowAnimatedMultiple::Show());
    return sequence;
}

void DailyCompetitionWindow::OnShowed() {
    BaseWindowAnimatedMultiple::OnShowed();
    // The replay runs on its own, without holding up the window, and the destroy token cancels its
    // waits if the window goes away first.
    AnimateAfterShow(GetCancellationTokenOnDestroy()).Forget();
}

void DailyCompetitionWindow::OnStartHide() {
    // Listeners hear of the hiding before the base class handles it.
    _startHide.Invoke();
    BaseWindowAnimatedMultiple::OnStartHide();
}

// The parts run strictly in turn: the level or theme replay, the pauses, then the leaderboard
// place and the goals side by side.
engine::Task<> DailyCompetitionWindow::AnimateAfterShow(engine::CancellationToken token) {
    if (!_isAnimationRequired)
        co_return;
    engine::Sequence level = AnimateCompleteLevel();
    // A sequence that is not active has nothing to wait for, so the pauses start at once.
    if (level.IsActive()) {
        engine::Task<> replay = engine::tween::AwaitCompletion(level, token);
        co_await replay;
    }
    {
        // With the second pause below, this holds the screen for one second of game time after the
        // replay.
        engine::Task<> pause = engine::DelaySeconds(kAfterLevelPause, engine::DelayType::DeltaTime, token);
        co_await pause;
    }
    {
        engine::Task<> pause = engine::DelaySeconds(kAfterLevelPause, engine::DelayType::DeltaTime, token);
        co_await pause;
    }
    std::vector<engine::Task<>> together;
    // The header may hold another kind of leaderboard panel, or none. The cast then gives null and
    // only the goals are shown.
    auto* place = _mainTopPanel ? dynamic_cast<Widgets::PlaceLeaderboardPanel*>(_mainTopPanel->LeaderboardPanel())
                                : nullptr;
    if (place)
        together.push_back(place->ShowAsync());
    if (_dailyGoalsView)
        together.push_back(engine::tween::AwaitCompletion(
            _dailyGoalsView->Show(kGoalsSeconds, 0, engine::Ease::OutExpo), token));
    engine::Task<> all = engine::WhenAll(std::move(together));
    co_await all;
}

engine::Sequence DailyCompetitionWindow::AnimateCompleteLevel() {
    const int active = ActiveThemeIndex();
    if (active < 0 || static_cast<std::size_t>(active) >= _themes.size())
        return engine::Sequence::Create();
    const ThemeData& record = _themesDataList[static_cast<std::size_t>(active)];
    if (record.CurrentLevelInTheme != 0) {
        Widgets::DailyCompetitionTheme* card = _themes[static_cast<std::size_t>(active)].Get();
        if (!card)
            return engine::Sequence::Create();
        // Removing the handler before adding it keeps a single subscription when the sequence is
        // built more than once, so the goal sound is not doubled.
        card->OnPlaySound().Remove(this, &DailyCompetitionWindow::PlayGoalSound);
        card->OnPlaySound().Add(this, &DailyCompetitionWindow::PlayGoalSound);
        // Levels are passed by zero-based index: a record at 3 replays index 2, the level that
        // PrepareForAnimation left unmarked.
        return card->AnimateCompleteLevelAsync(record.CurrentLevelInTheme - 1);
    }
    return AnimateCompleteThemeAnimation(_themes, active, _themesDataList,
                                         [this](const std::string& id) { PlaySound(id); });
}

// Being static, it works on the views and records it is given and reports sounds through the
// callback. An active index of 0 has no previous theme to complete, so it gives an empty sequence,
// as does an index outside either list. Otherwise the steps are the previous card's last level,
// the goal sound, half a second, its completion, the finish sound, half a second and the active
// card's activation. A missing card drops only its own steps.
engine::Sequence DailyCompetitionWindow::AnimateCompleteThemeAnimation(
    const std::vector<engine::Ref<Widgets::DailyCompetitionTheme>>& themeViews, int activeThemeIndex,
    const std::vector<ThemeData>& themeDataList, const std::function<void(const std::string&)>& playSound) {
    engine::Sequence sequence = engine::Sequence::Create();
    if (activeThemeIndex <= 0 || static_cast<std::size_t>(activeThemeIndex) >= themeViews.size() ||
        static_cast<std::size_t>(activeThemeIndex) >= themeDataList.size())
        return sequence;
    Widgets::DailyCompetitionTheme* previous = themeViews[static_cast<std::size_t>(activeThemeIndex - 1)].Get();
    Widgets::DailyCompetitionTheme* active = themeViews[static_cast<std::size_t>(activeThemeIndex)].Get();
    if (previous) {
        engine::Sequence level = previous->AnimateCompleteLevelAsync(
            themeDataList[static_cast<std::size_t>(activeThemeIndex - 1)].CurrentLevelInTheme - 1);
        if (level.IsActive())
            sequence.Append(level);
    }
    // The callback is captured by copy, since it runs while the sequence plays, after the
    // reference parameter may have gone.
    sequence.AppendCallback([playSound] { playSound(kGoalSound); });
    sequence.AppendInterval(kThemeStepPause);
    if (previous)
        sequence.Append(previous->AnimateCompleteTheme());
    sequence.AppendCallback([playSound] { playSound(kFinishSound); });
    sequence.AppendInterval(kThemeStepPause);
    if (active)
        sequence.Append(active->AnimateActivateTheme());
    return sequence;
}

void DailyCompetitionWindow::OnDestroy() {
    _onPlaySound.RemoveAll();
    if (_startButton)
        _startButton->OnClick().RemoveAll();
    if (_followsGoalsTooltip && _dailyGoalsView)
        _dailyGoalsView->OnOpenGoalsTooltip().Remove(this, &DailyCompetitionWindow::ShowTooltip);
    // The event is raised before its listeners are dropped and before the base class tears down,
    // so they can still reach the window's members.
    _destroyed.Invoke();
    _destroyed.RemoveAll();
    _startHide.RemoveAll();
    BaseWindowAnimatedMultiple::OnDestroy();
}

}  // namespace Client::Windows
