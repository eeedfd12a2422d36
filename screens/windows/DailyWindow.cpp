#include "screens/windows/DailyWindow.h"

#include "core/tools/KeyTranslation.h"
#include "model/progress/DailyProgress.h"

namespace Client::Windows {

using engine::DateTime;

void DailyWindow::SetParts(const Parts& parts) {
    _topPanel = parts.topPanel;
    _calendar = parts.calendar;
    _trophiesBar = parts.trophiesBar;
    _startButton = parts.startButton;
    _startTitle = parts.startTitle;
    _startDescription = parts.startDescription;
    _startIcon = parts.startIcon;
    _loader = parts.loader;
    _playIcon = parts.playIcon;
    _lockIcon = parts.lockIcon;
}

void DailyWindow::Awake() {
    BaseWindowAnimatedMultiple::Awake();
    if (_startButton)
        _startButton->OnClick().Add([this] { Raise(_onPlayClicked); });
    if (_topPanel) {
        if (_topPanel->BackButton())
            _topPanel->BackButton()->OnClick().Add([this] { Raise(_onBackClicked); });
        if (_topPanel->SettingsButton())
            _topPanel->SettingsButton()->OnClick().Add([this] { Raise(_onSettingsClicked); });
    }
    if (_calendar) {
        _calendar->OnDayChosen().Add(
            [this](Scripts::DataManger::Services::ICalendarNumberDay* day) { Raise(_onDayChosen, day); });
        _calendar->OnMonthChanged().Add([this](DateTime month) { MonthChangedCallback(month); });
    }
    if (_trophiesBar)
        _trophiesBar->OnTrophyClicked().Add([this](std::int32_t index) {
            if (_calendar)
                Raise(_onTrophyClicked, index, _calendar->PageMonth());
        });
}

void DailyWindow::OnDestroy() {
    Raise(_onDestroyed);
    BaseWindowAnimatedMultiple::OnDestroy();
}

void DailyWindow::OnCloseButtonClicked() {
    if (_onBackClicked.Count() > 0)
        _onBackClicked.Invoke();
    else
        BaseWindowAnimatedMultiple::OnCloseButtonClicked();
}

void DailyWindow::Init(const Scripts::DataManger::Services::DailyWindowData& data) {
    _months = data.Data;
    _trophyGoals = data.TrophyGoals;
    _currentDate = data.CurrentPageDate;
    if (_calendar)
        _calendar->Init(data.CurrentPageDate, data.MaxDate, data.Data);
    UpdateTrophiesBar();
    EnableButtonLoader();
}

void DailyWindow::ChoiceTodayCalendarNumberDay(DateTime date, bool isCompleted) {
    if (_calendar)
        _calendar->ChoiceLatestDay(date, isCompleted);
}

void DailyWindow::MonthChangedCallback(DateTime) {
    Raise(_onPlayAudioClick);
    UpdateTrophiesBar();
    if (_calendar && _calendar->AllDaysCompleted())
        Raise(_onAllDaysCompleted);
    // Without a playable day on the page the start button has nothing to start.
    if (_startButton && _calendar)
        _startButton->GetGameObject().SetActive(!_calendar->AllDaysCompleted());
}

void DailyWindow::UpdateTrophiesBar() {
    if (!_trophiesBar || !_calendar)
        return;
    const DateTime month = _calendar->PageMonth();
    std::int32_t count = 0;
    std::vector<bool> received;
    if (_months) {
        count = com::orvanta::quintavo::GetCountOfCompletedLevelsThisMonth(month, *_months);
        auto found = _months->find(com::orvanta::quintavo::GetMonthKeyFromDate(month));
        if (found != _months->end())
            received.assign(found->second.receivedtrophies().begin(), found->second.receivedtrophies().end());
    }
    _trophiesBar->Init(count, _trophyGoals, received);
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
        _startTitle->SetText(
            Orvanta::Core::Tools::KeyTranslation::TranslateKey(wasStarted ? "continue_but" : "start_but", false));
}

void DailyWindow::SetStartButtonInteractable(bool interactable) {
    if (_startButton)
        _startButton->SetInteractable(interactable);
}

void DailyWindow::SetButtonLoaderVisible(bool visible) {
    if (_loader)
        _loader->SetActive(visible);
    if (_startIcon)
        _startIcon->GetGameObject().SetActive(!visible);
}

bool DailyWindow::LoaderVisible() const {
    return _loader && _loader->ActiveSelf();
}

void DailyWindow::EnableButtonLoader() {
    SetStartButtonInteractable(true);
    SetButtonLoaderVisible(false);
}

void DailyWindow::UpdateCalendarDayStatus(DateTime date) {
    if (_calendar)
        _calendar->UpdateDayStatus(date);
    UpdateTrophiesBar();
}

std::shared_ptr<engine::ui::Sprite> DailyWindow::TrophyIcon(std::int32_t index) const {
    return _trophiesBar ? _trophiesBar->Icon(index) : nullptr;
}

}  // namespace Client::Windows
