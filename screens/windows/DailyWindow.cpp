/*
 * Runs the daily screen: a calendar or the chosen day's level panel, the trophies bar of the
 * month, a tab listing trophies month by month, and a start button. Awake connects the widgets'
 * events, which the window largely passes on as its own, so starting a level or claiming a trophy
 * is left to the listeners. Init fills the widgets from one data record and may start a delayed
 * replay of progress. The months map and trophy goals stored there are the shared state from which
 * the bar and the list are recomputed when the page or tab changes.
 */
#include "screens/windows/DailyWindow.h"

#include "core/tools/KeyTranslation.h"
#include "engine/tasks/Await.h"
#include "engine/text/Format.h"
#include "model/progress/DailyProgress.h"
#include "ui/screen/Screen.h"

namespace Client::Windows {

using engine::DateTime;
using Scripts::DataManger::Services::DailyLevelsPanelData;
namespace pb = com::orvanta::quintavo;

namespace {

// The trophies list's sides: wider on a tablet.
constexpr float kTabletMargin = 150;
constexpr float kPhoneMargin = 75;
// The first month of the daily puzzles.
const DateTime kOldestDate(2023, 1, 1);

std::string Translate(const std::string& key) {
    return Orvanta::Core::Tools::KeyTranslation::TranslateKey(key, false);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}

// This tests the whole parent chain, so a button that is switched on under a hidden parent doesn't
// count as showing.
bool ButtonShowing(const engine::Ref<engine::ui::Button>& button) {
    return button && button->GetGameObject().ActiveInHierarchy();
}

void SetButtonShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
    if (button)
        button->GetGameObject().SetActive(shown);
}

// The flags are in the order of the trophy goals. The result may be shorter than the goals, so
// readers have to check the index.
std::vector<bool> ReceivedOf(const pb::MonthDailyData& month) {
    return {month.receivedtrophies().begin(), month.receivedtrophies().end()};
}

}  // namespace

// Has to run before Awake, which connects handlers only to the parts it finds. The widgets and
// objects may be null, as each use tests them first.
void DailyWindow::SetParts(const Parts& parts) {
    _topPanel = parts.topPanel;
    _calendar = parts.calendar;
    _trophiesBar = parts.trophiesBar;
    _tabSwitcher = parts.tabSwitcher;
    _levelChoicePanel = parts.levelChoicePanel;
    _trophiesScroll = parts.trophiesScroll;
    _closeLevelChoicePanelButton = parts.closeLevelChoicePanelButton;
    _bottomCloseLevelChoicePanelButton = parts.bottomCloseLevelChoicePanelButton;
    _buttonsContainer = parts.buttonsContainer;
    _trophiesProgressBarContainer = parts.trophiesProgressBarContainer;
    _dailyContent = parts.dailyContent;
    _trophiesContent = parts.trophiesContent;
    _trophiesContentRectTransform = parts.trophiesContentRectTransform;
    _startButton = parts.startButton;
    _startTitle = parts.startTitle;
    _startDescription = parts.startDescription;
    _startIcon = parts.startIcon;
    _loader = parts.loader;
    _playIcon = parts.playIcon;
    _lockIcon = parts.lockIcon;
}

// The service is optional: ResolveAll can return an empty list, and then Send does nothing.
void DailyWindow::InjectFrom(engine::di::IObjectResolver& resolver) {
    auto services = resolver.ResolveAll<Analytics::WindowsAnalyticsService>();
    if (!services.empty())
        _windowsAnalyticsService = services.front();
}

// Connects a button to a method and keeps the event with the handler's id, so that OnDestroy can
// remove it. The handler captures this, so it must not outlive the window.
void DailyWindow::Listen(engine::ui::Button* button, void (DailyWindow::*handler)()) {
    if (button)
        _buttonHandlers.emplace_back(&button->OnClick(),
                                     button->OnClick().Add([this, handler] { (this->*handler)(); }));
}

void DailyWindow::Awake() {
    BaseWindowAnimatedMultiple::Awake();
    if (_trophiesContentRectTransform) {
        const float margin = Orvanta::UI::Screen::IsTablet() ? kTabletMargin : kPhoneMargin;
        // Only the sides change and the vertical offsets are kept. The right offset is negative
        // because it is measured from the right anchor, so on a phone the pair is 75 and -75.
        _trophiesContentRectTransform->SetOffsetMin({margin, _trophiesContentRectTransform->OffsetMin().y});
        _trophiesContentRectTransform->SetOffsetMax({-margin, _trophiesContentRectTransform->OffsetMax().y});
    }
    // This is recorded by hand because Listen takes a method of the window, while this handler
    // only raises an event.
    if (_startButton)
        _buttonHandlers.emplace_back(&_startButton->OnClick(),
                                     _startButton->OnClick().Add([this] { Raise(_onPlayClicked); }));
    if (_topPanel) {
        if (_topPanel->BackButton())
            _topPanel->BackButton()->OnClick().Add([this] { Raise(_onBackClicked); });
        if (_topPanel->SettingsButton())
            _topPanel->SettingsButton()->OnClick().Add([this] { Raise(_onSettingsClicked); });
    }
    Listen(_closeLevelChoicePanelButton.Get(), &DailyWindow::BackFromDailyChoicePanel);
    Listen(_bottomCloseLevelChoicePanelButton.Get(), &DailyWindow::BackFromDailyChoicePanel);
    if (_tabSwitcher) {
        Listen(_tabSwitcher->LevelsButton(), &DailyWindow::OpenLevelsTab);
        Listen(_tabSwitcher->TrophiesButton(), &DailyWindow::OpenTrophiesTab);
    }
    // Unlocking from the level panel goes out as the same event as the start button, so listeners
    // handle both in one place.
    if (_levelChoicePanel)
        _levelChoicePanel->OnUnlockElementClicked().Add([this] { Raise(_onPlayClicked); });
    if (_calendar) {
        _calendar->OnDayChosen().Add([this](Scripts::DataManger::Services::ICalendarNumberDay* day) {
            // The click sound belongs to the three statuses listed, but the chosen day is passed
            // on whatever its status.
            const CalendarDayStatus status = day->Status();
            if (status == CalendarDayStatus::Locked || status == CalendarDayStatus::Unlocked ||
                status == CalendarDayStatus::InProgress)
                Raise(_onPlayAudioClick);
            Raise(_onDayChosen, day);
        });
        _calendar->OnMonthChanged().Add([this](DateTime month) { MonthChangedCallback(month); });
    }
    // The bar shows one month at a time, so a click carries only the trophy's index and the date
    // comes from the calendar's page. Without a calendar only the sound is raised.
    if (_trophiesBar)
        _trophiesBar->OnTrophyClicked().Add([this](std::int32_t index) {
            Raise(_onPlayAudioClick);
            if (_calendar)
                Raise(_onTrophyClicked, index, _calendar->PageMonth());
        });
    if (_trophiesScroll)
        _trophiesScroll->OnReceiveTrophy().Add(
            [this](std::int32_t row, Widgets::TrophyItemView* item, std::int32_t trophy, DateTime date) {
                CallOnTrophyButtonClicked(row, item, trophy, date);
            });
}

void DailyWindow::OnDestroy() {
    // The bar's animation is cancelled first, so it stops before the window goes. Listeners then
    // hear of the destruction while the button handlers are still connected, and the base class
    // cleans up last.
    if (_trophiesBarCancellation)
        _trophiesBarCancellation->Cancel();
    Raise(_onDestroyed);
    for (auto& [event, id] : _buttonHandlers)
        event->Remove(id);
    _buttonHandlers.clear();
    BaseWindowAnimatedMultiple::OnDestroy();
}

// Close steps back one level at a time. With the level panel open, the first press returns to the
// calendar and hides the panel's close button, so the next press raises the back event. The base
// class closes the window only if nobody listens for back.
void DailyWindow::OnCloseButtonClicked() {
    if (ButtonShowing(_closeLevelChoicePanelButton))
        BackFromDailyChoicePanel();
    else if (_onBackClicked.Count() > 0)
        _onBackClicked.Invoke();
    else
        BaseWindowAnimatedMultiple::OnCloseButtonClicked();
}

void DailyWindow::SetHideAnimationToPos() {
    SetDefaultAnimationType(Orvanta::UI::AnimationWindowType::pos);
}

void DailyWindow::Send(void (Analytics::WindowsAnalyticsService::*event)()) {
    if (_windowsAnalyticsService)
        ((*_windowsAnalyticsService).*event)();
}

void DailyWindow::Init(const Scripts::DataManger::Services::DailyWindowData& data) {
    // This keeps a pointer to the months, not a copy. The map must stay alive as long as the
    // window uses it, and changes made to it show at the next recomputation.
    _months = data.Data;
    _trophyGoals = data.TrophyGoals;
    _currentDate = data.CurrentPageDate;

    // The presence of panel data chooses the view: with it the level panel opens, without it the
    // calendar. A completed day has nothing left to start, so the start button gives way to the
    // bottom close button.
    const std::optional<DailyLevelsPanelData>& panel = data.DailyPanelData;
    const bool dayCompleted = panel && panel->IsCompleted;
    if (_closeLevelChoicePanelButton) {
        SetButtonShown(_closeLevelChoicePanelButton, panel.has_value());
        _closeLevelChoicePanelButton->SetInteractable(panel.has_value());
    }
    SetButtonShown(_bottomCloseLevelChoicePanelButton, dayCompleted);
    SetButtonShown(_startButton, !dayCompleted);

    // The calendar has to be filled before UpdateTrophiesBar below, which asks it for the month of
    // the page.
    if (_calendar)
        _calendar->Init(data.CurrentPageDate, data.MaxDate, data.Data);
    SetActive(_dailyContent, true);
    SetActive(_trophiesContent, false);
    SetActive(_trophiesProgressBarContainer, true);
    SetActive(_buttonsContainer, true);
    if (_tabSwitcher)
        _tabSwitcher->HighlightLevels();
    if (panel) {
        // A completed day is shown with the full LEVELS count, whatever CountOfCompletedLevels
        // holds.
        if (_levelChoicePanel)
            _levelChoicePanel->Init(
                dayCompleted ? Widgets::LevelChoicePanel::LEVELS : panel->CountOfCompletedLevels, panel->Date,
                data.AnimationForLevelsPanelsRequired);
        Send(&Analytics::WindowsAnalyticsService::SendDailyLevelsWindowOpen);
    } else {
        Send(&Analytics::WindowsAnalyticsService::SendDailyCalendarWindowOpen);
    }
    ShowLevelChoicePanel(panel.has_value());

    UpdateTrophiesBar();
    const bool animate = panel && data.AnimationForLevelsPanelsRequired;
    // This comes after UpdateTrophiesBar, because the bar needs its final values before it is made
    // ready to replay them.
    if (animate && _trophiesBar)
        _trophiesBar->PrepareProgressBarForAnimationsIfNeeded();
    RebuildTrophiesList();
    EnableButtonLoader();
    // The flag is set before the task starts: without a replay the task returns at once and never
    // touches it, so it must already be true here.
    _animationsDone = !animate;
    AnimateIfRequiredAsync(panel, data.AnimationForLevelsPanelsRequired).Forget();
}

// The calendar and the level panel exclude each other, and OpenLevelsTab relies on this to tell
// which of them is open.
void DailyWindow::ShowLevelChoicePanel(bool shown) {
    if (_calendar)
        _calendar->GetGameObject().SetActive(!shown);
    if (_levelChoicePanel)
        _levelChoicePanel->GetGameObject().SetActive(shown);
}

// Replays the progress in sequence: after 500 ms the level, then the trophies bar, and for a
// completed day the closing animation 200 ms later. The data is taken by value because the
// coroutine runs on after Init has returned.
engine::Task<> DailyWindow::AnimateIfRequiredAsync(std::optional<DailyLevelsPanelData> data,
                                                   bool animationForLevelsPanelsRequired) {
    if (!data || !animationForLevelsPanelsRequired)
        co_return;
    // The window can be destroyed during any wait, so the code tests this reference again before
    // it touches a member after a co_await.
    engine::Ref<DailyWindow> self(*this);
    const engine::CancellationToken destroyed = GetCancellationTokenOnDestroy();
    co_await engine::Delay(std::chrono::milliseconds(500), destroyed);
    if (!self || !self->_levelChoicePanel)
        co_return;
    const std::int32_t count =
        data->IsCompleted ? Widgets::LevelChoicePanel::LEVELS : data->CountOfCompletedLevels;
    co_await self->_levelChoicePanel->AnimateCompletedLevelAsync(count, true);
    if (self && self->_trophiesBar)
        co_await self->_trophiesBar->AnimateProgressAsync(
            REFILL_FULL_FILL_SECONDS, self->_trophiesBar->GetCancellationTokenOnDestroy());
    if (self && data->IsCompleted) {
        co_await engine::Delay(std::chrono::milliseconds(200), destroyed);
        if (self && self->_levelChoicePanel)
            co_await self->_levelChoicePanel->AnimateCompletedAllAsync(
                self->_levelChoicePanel->GetCancellationTokenOnDestroy());
    }
    if (self)
        self->_animationsDone = true;
}

void DailyWindow::ChoiceTodayCalendarNumberDay(DateTime date, bool isCompleted) {
    if (_calendar)
        _calendar->ChoiceLatestDay(date, isCompleted);
}

// Returns the completed levels of the month and fills received with its claimed flags. The vector
// is cleared first, so a month without an entry gives no flags, and without a map the count is 0.
std::int32_t DailyWindow::MonthCount(DateTime month, std::vector<bool>& received) const {
    received.clear();
    if (!_months)
        return 0;
    auto found = _months->find(pb::GetMonthKeyFromDate(month));
    if (found != _months->end())
        received = ReceivedOf(found->second);
    return pb::GetCountOfCompletedLevelsThisMonth(month, *_months);
}

void DailyWindow::MonthChangedCallback(DateTime month) {
    Raise(_onPlayAudioClick);
    if (_trophiesBar) {
        std::vector<bool> received;
        const std::int32_t count = MonthCount(month, received);
        // Flipping pages quickly would leave several animations driving the same bar, so the one
        // for the previous page is cancelled and each page gets a new token source.
        if (_trophiesBarCancellation)
            _trophiesBarCancellation->Cancel();
        _trophiesBarCancellation = std::make_shared<engine::CancellationTokenSource>();
        _trophiesBar->Reinit(count, _trophyGoals, received);
        _trophiesBar->AnimateProgressAsync(CHANGE_FULL_FILL_SECONDS, _trophiesBarCancellation->Token())
            .Forget();
    }
    // This looks at the page just opened, so the event can be raised again each time a finished
    // month is shown.
    if (_calendar && _calendar->AllDaysCompleted())
        Raise(_onAllDaysCompleted);
    // Without a playable day on the page the start button has nothing to start.
    if (_startButton && _calendar)
        _startButton->GetGameObject().SetActive(!_calendar->AllDaysCompleted());
}

void DailyWindow::UpdateTrophiesBar() {
    if (!_trophiesBar || !_calendar)
        return;
    std::vector<bool> received;
    const std::int32_t count = MonthCount(_calendar->PageMonth(), received);
    _trophiesBar->Init(count, _trophyGoals, received);
}

// Builds one row per month, newest first, from today's month down to the oldest, both included.
// For March 2024 and January 2023 the count is 12 + 3 - 1 + 1 = 15 rows.
std::vector<Widgets::TrophyViewData> DailyWindow::GetTrophiesViewsInfo(
    const std::vector<std::int32_t>& trophyGoals, DateTime oldestDate, DateTime today,
    const Widgets::Calendar::Months* months, const std::shared_ptr<engine::ui::Sprite>& activeIcon,
    const std::shared_ptr<engine::ui::Sprite>& inactiveIcon) {
    std::vector<Widgets::TrophyViewData> list;
    // An early clock must stop here: for November 2022 against January 2023 the count would be -12
    // + 11 - 1 + 1 = -1, which turns into a huge size in reserve.
    if (today.Date() < oldestDate.Date())
        return list;
    const int count = (today.Year() - oldestDate.Year()) * 12 + today.Month() - oldestDate.Month() + 1;
    list.reserve(static_cast<size_t>(count));
    DateTime date = today.Date();
    for (int k = 0; k < count; ++k, date = date.AddMonths(-1)) {
        // The month keys count from 0, so March uses 2. Only January's title carries the year,
        // which marks where each year begins in the list.
        std::string title = Translate(engine::Format(MONTH_LOCKIT_KEY_TEMPLATE, date.Month() - 1));
        if (date.Month() == 1)
            title += engine::Format(", {0}", date.Year());
        std::int32_t completed = 0;
        std::vector<bool> received;
        if (months) {
            completed = pb::GetCountOfCompletedLevelsThisMonth(date, *months);
            auto found = months->find(pb::GetMonthKeyFromDate(date));
            if (found != months->end())
                received = ReceivedOf(found->second);
        }
        std::vector<Widgets::TrophyItemData> items;
        for (size_t i = 0; i < trophyGoals.size(); ++i) {
            // With goals of 10 and 20, 12 completed levels and no flags, the first trophy gets the
            // inactive icon with its badge on, as it can be claimed. Once its flag is set it gets
            // the active icon and no badge. The second stays inactive without a badge. A missing
            // flag counts as not claimed.
            const bool reached = completed >= trophyGoals[i];
            const bool claimed = i < received.size() && received[i];
            items.push_back({reached && claimed ? activeIcon : inactiveIcon, reached && !claimed});
        }
        list.emplace_back(k, date, std::move(items), std::move(title));
    }
    return list;
}

// Refills the existing list object and hands that same object to the scroll. Today is read anew
// each time, so a month that has begun since the last call gets its row.
void DailyWindow::RebuildTrophiesList() {
    *_trophiesViewsInfo = GetTrophiesViewsInfo(_trophyGoals, kOldestDate, DateTime::Today(), _months,
                                               _trophiesBar ? _trophiesBar->ActiveIcon() : nullptr,
                                               _trophiesBar ? _trophiesBar->InactiveIcon() : nullptr);
    if (_trophiesScroll)
        _trophiesScroll->Initialize(_trophiesViewsInfo, {});
}

// Shows the trophy as claimed at once, both on the clicked view and in the row's data, before
// listeners are told. The data change lasts until the next RebuildTrophiesList, which reads the
// flags from the months again.
void DailyWindow::CallOnTrophyButtonClicked(std::int32_t scrollIndex, Widgets::TrophyItemView* trophyItem,
                                            std::int32_t trophyIndex, DateTime date) {
    Raise(_onPlayAudioClick);
    const std::shared_ptr<engine::ui::Sprite> active = _trophiesBar ? _trophiesBar->ActiveIcon() : nullptr;
    if (trophyItem) {
        trophyItem->SetSprite(active);
        trophyItem->SetBadgeState(false);
    }
    // A row bound again while scrolling shows the trophy claimed.
    if (scrollIndex >= 0 && static_cast<size_t>(scrollIndex) < _trophiesViewsInfo->size()) {
        auto& items = (*_trophiesViewsInfo)[static_cast<size_t>(scrollIndex)].ItemsData;
        if (trophyIndex >= 0 && static_cast<size_t>(trophyIndex) < items.size())
            items[static_cast<size_t>(trophyIndex)] = {active, false};
    }
    Raise(_onTrophyClicked, trophyIndex, date);
}

void DailyWindow::OpenTrophiesTab() {
    Raise(_onPlayAudioClick);
    // Rebuilt on each opening, so progress and claims made since the last one are included.
    RebuildTrophiesList();
    SetActive(_trophiesProgressBarContainer, false);
    SetActive(_trophiesContent, true);
    SetActive(_buttonsContainer, false);
    SetActive(_dailyContent, false);
    Send(&Analytics::WindowsAnalyticsService::SendDailyTrophiesWindowOpen);
}

void DailyWindow::OpenLevelsTab() {
    Raise(_onPlayAudioClick);
    UpdateTrophiesBar();
    SetActive(_trophiesProgressBarContainer, true);
    SetActive(_trophiesContent, false);
    SetActive(_buttonsContainer, true);
    SetActive(_dailyContent, true);
    // This tests the calendar's own switch, not its parents, to see whether the tab returns to the
    // calendar or to the level panel. The analytics event follows from that.
    if (_calendar && _calendar->GetGameObject().ActiveSelf())
        Send(&Analytics::WindowsAnalyticsService::SendDailyCalendarWindowOpen);
    else
        Send(&Analytics::WindowsAnalyticsService::SendDailyLevelsWindowOpen);
}

void DailyWindow::BackFromDailyChoicePanel() {
    Send(&Analytics::WindowsAnalyticsService::SendDailyCalendarWindowOpen);
    Raise(_onPlayAudioClick);
    SetButtonShown(_bottomCloseLevelChoicePanelButton, false);
    // Init hides the start button for a completed day. Back on the calendar it returns, unless the
    // page has no day left to play.
    if (_startButton && _calendar)
        SetButtonShown(_startButton, !_calendar->AllDaysCompleted());
    if (_closeLevelChoicePanelButton) {
        _closeLevelChoicePanelButton->SetInteractable(false);
        SetButtonShown(_closeLevelChoicePanelButton, false);
    }
    ShowLevelChoicePanel(false);
}

void DailyWindow::SetButtonDescriptionText(const std::string& text) {
    if (_startDescription)
        _startDescription->SetText(text);
}

void DailyWindow::SetIconState(CalendarDayStatus status) {
    if (_startIcon)
        _startIcon->SetSprite(status == CalendarDayStatus::Locked ? _lockIcon : _playIcon);
}

void DailyWindow::SetProgressState(bool wasStarted) {
    if (_startTitle)
        _startTitle->SetText(Translate(wasStarted ? "continue_but" : "start_but"));
}

void DailyWindow::SetStartButtonInteractable(bool interactable) {
    if (_startButton)
        _startButton->SetInteractable(interactable);
}

// The loader and the icon take turns on the start button: showing one hides the other.
void DailyWindow::SetButtonLoaderVisible(bool visible) {
    if (_loader)
        _loader->SetActive(visible);
    if (_startIcon)
        _startIcon->GetGameObject().SetActive(!visible);
}

bool DailyWindow::LoaderVisible() const {
    return _loader && _loader->ActiveSelf();
}

// Puts the button in its ready state: it can be pressed, the loader is hidden and the icon is
// shown.
void DailyWindow::EnableButtonLoader() {
    SetStartButtonInteractable(true);
    SetButtonLoaderVisible(false);
}

// The day is updated first and the bar then recounts the month of the calendar's page, which need
// not be the month of this date.
void DailyWindow::UpdateCalendarDayStatus(DateTime date) {
    if (_calendar)
        _calendar->UpdateDayStatus(date);
    UpdateTrophiesBar();
}

// Every valid index gives the same active icon. An index outside 0 to TROPHIES - 1, or a window
// without a bar, gives null.
std::shared_ptr<engine::ui::Sprite> DailyWindow::TrophyIcon(std::int32_t index) const {
    return _trophiesBar && index >= 0 && index < Widgets::TrophiesProgressBar::TROPHIES
               ? _trophiesBar->ActiveIcon()
               : nullptr;
}

}  // namespace Client::Windows
