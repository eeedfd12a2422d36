/*
 * Fills a fixed grid of day cells for one month and reports choices through events. Init stores
 * the date limit and a pointer to the saved months, then ShowMonth redraws the title, arrows and
 * cells. The arrows go through Step, which redraws, reports the month and then proposes a day.
 * Later queries read the status held in the cells, so a change in the saved months shows only
 * after a redraw or UpdateDayStatus.
 */
#include "screens/widgets/daily/Calendar.h"

#include <string>

#include "core/tools/KeyTranslation.h"
#include "engine/text/Utf.h"

namespace Client::Widgets {

using engine::DateTime;
using Scripts::DataManger::Services::CalendarDayStatus;
using Scripts::DataManger::Services::CalendarDayStatusOf;

namespace {

std::string Translate(const std::string& key) {
    return Orvanta::Core::Tools::KeyTranslation::TranslateKey(key, false);
}

}  // namespace

void Calendar::SetParts(const Parts& parts) {
    _title = parts.title;
    _back = parts.back;
    _forward = parts.forward;
    for (size_t i = 0; i < _weekDays.size(); ++i)
        _weekDays[i] = parts.weekDays[i];
    for (size_t i = 0; i < _days.size(); ++i)
        _days[i] = parts.days[i];
}

// Only parts already set get handlers, so SetParts has to run first.
void Calendar::Awake() {
    if (_back)
        _back->OnClick().Add([this] { GoBack(); });
    if (_forward)
        _forward->OnClick().Add([this] { GoForward(); });
    for (auto& day : _days)
        if (day)
            day->OnClicked().Add([this](CalendarNumberDay* cell) { _onDayChosen.Invoke(cell); });
}

// DayOfWeek counts from Sunday as 0, so it is the number of days to step back: 1 June 2024, a
// Saturday, gives 6 and the page starts on 26 May. A month needs at most 6 + 31 = 37 cells, which
// fits the 42.
DateTime Calendar::FirstDayOfPage(int year, int month) {
    const DateTime first(year, month, 1);
    return first.AddDays(-static_cast<int>(first.DayOfWeek()));
}

bool Calendar::CanGoForward() const {
    return _pageMonth < DateTime(_maxDate.Year(), _maxDate.Month(), 1);
}

void Calendar::Init(DateTime pageDate, DateTime maxDate, const Months* months) {
    _maxDate = maxDate.Date();
    // Only the pointer is kept, so the map must stay alive until another Init replaces it.
    _months = months;
    // The initial is cut in UTF-16, because the first byte of a UTF-8 string may be only part of a
    // letter.
    for (size_t i = 0; i < _weekDays.size(); ++i)
        if (_weekDays[i])
            _weekDays[i]->SetText(
                engine::ToUtf8(engine::ToUtf16(Translate("day_" + std::to_string(i))).substr(0, 1)));
    DateTime month(pageDate.Year(), pageDate.Month(), 1);
    if (month < MinMonth())
        month = MinMonth();
    ShowMonth(month);
}

void Calendar::ShowMonth(DateTime month) {
    _pageMonth = month;
    if (_title)
        _title->SetText(Translate("month_" + std::to_string(month.Month() - 1)) + " " +
                        std::to_string(month.Year()));
    if (_back)
        _back->GetGameObject().SetActive(CanGoBack());
    if (_forward)
        _forward->GetGameObject().SetActive(CanGoForward());
    static const Months kNone;
    const Months& months = _months ? *_months : kNone;
    DateTime date = FirstDayOfPage(month.Year(), month.Month());
    for (auto& day : _days) {
        if (day) {
            const bool other = date.Month() != month.Month();
            day->Init(date, other ? CalendarDayStatus::None : CalendarDayStatusOf(months, date, _maxDate), other);
        }
        date = date.AddDays(1);
    }
}

void Calendar::Step(int months) {
    const DateTime target = _pageMonth.AddMonths(months);
    if (target < MinMonth() || target > DateTime(_maxDate.Year(), _maxDate.Month(), 1))
        return;
    ShowMonth(target);
    // The page is already redrawn, so a handler that looks up cells finds those of the new month.
    _onMonthChanged.Invoke(target);
    // The pre-choice: the latest playable day of the new month.
    ChoiceLatestDay(target.AddMonths(1).AddDays(-1), false);
}

void Calendar::GoBack() {
    Step(-1);
}

void Calendar::GoForward() {
    Step(1);
}

void Calendar::ChoiceLatestDay(DateTime date, bool isCompleted) {
    const DateTime limit = isCompleted ? _maxDate : date.Date();
    // Cells run in date order, so the first match from the end is the latest. Locked days qualify
    // too.
    for (auto it = _days.rbegin(); it != _days.rend(); ++it) {
        CalendarNumberDay* day = it->Get();
        if (!day || day->IsOtherMonth() || day->Date() > limit)
            continue;
        if (day->Status() == CalendarDayStatus::None || day->Status() == CalendarDayStatus::Completed)
            continue;
        _onDayChosen.Invoke(day);
        return;
    }
}

CalendarNumberDay* Calendar::CellOf(DateTime date) const {
    for (const auto& day : _days)
        if (day && !day->IsOtherMonth() && day->Date() == date.Date())
            return day.Get();
    return nullptr;
}

// Reads the status from the saved months again, so they must be updated before the call. A date
// outside the shown month changes nothing.
void Calendar::UpdateDayStatus(DateTime date) {
    static const Months kNone;
    if (CalendarNumberDay* day = CellOf(date))
        day->SetStatus(CalendarDayStatusOf(_months ? *_months : kNone, date, _maxDate));
}

bool Calendar::AllDaysCompleted() const {
    bool any = false;
    for (const auto& day : _days) {
        if (!day || day->IsOtherMonth() || day->Status() == CalendarDayStatus::None)
            continue;
        any = true;
        if (day->Status() != CalendarDayStatus::Completed)
            return false;
    }
    // Stays false when the month has no playable day, so an empty page doesn't count as completed.
    return any;
}

}  // namespace Client::Widgets
