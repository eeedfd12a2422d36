#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "Saves.pb.h"
#include "engine/event/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/widgets/daily/CalendarNumberDay.h"

namespace Client::Widgets {

// A month calendar of six Sunday-first weeks: the month's title between two arrows, the weekdays' initials
// and 42 day cells whose looks come from the saved months. The arrows step between January 2023 and the
// month of the last playable day; a step chooses the latest playable day of the new month. Tapping a
// playable day chooses it; the chooser (the daily service) highlights it.
class Calendar : public engine::Component {
  public:
    static constexpr int DAYS_ON_PAGE = 42;
    using Months = google::protobuf::Map<std::int32_t, com::orvanta::quintavo::MonthDailyData>;

    struct Parts {
        engine::ui::Text* title = nullptr;
        engine::ui::Button* back = nullptr;
        engine::ui::Button* forward = nullptr;
        std::array<engine::ui::Text*, 7> weekDays{};
        std::array<CalendarNumberDay*, DAYS_ON_PAGE> days{};
    };
    void SetParts(const Parts& parts);

    // The date of the page's first cell: the Sunday on or before the month's first day.
    static engine::DateTime FirstDayOfPage(int year, int month);
    static engine::DateTime MinMonth() { return engine::DateTime(2023, 1, 1); }

    // Shows the month of pageDate; months may be none (no day played yet).
    void Init(engine::DateTime pageDate, engine::DateTime maxDate, const Months* months);
    void GoBack();
    void GoForward();
    // Chooses the latest cell of the page's month not after the date (not after today when isCompleted),
    // neither None nor Completed; nothing when none qualifies.
    void ChoiceLatestDay(engine::DateTime date, bool isCompleted);
    void UpdateDayStatus(engine::DateTime date);
    // Raised when the page's month changed by an arrow, with the month's first day.
    engine::Event<engine::DateTime>& OnMonthChanged() { return _onMonthChanged; }
    engine::Event<Scripts::DataManger::Services::ICalendarNumberDay*>& OnDayChosen() { return _onDayChosen; }

    engine::DateTime PageMonth() const { return _pageMonth; }
    bool CanGoBack() const { return _pageMonth > MinMonth(); }
    bool CanGoForward() const;
    CalendarNumberDay* DayCell(int index) const { return _days[static_cast<size_t>(index)].Get(); }
    // The cell of the page's month showing the date; none when it is not on the page.
    CalendarNumberDay* CellOf(engine::DateTime date) const;
    // Every day of the shown month up to the last playable one is completed.
    bool AllDaysCompleted() const;

  protected:
    void Awake() override;

  private:
    void ShowMonth(engine::DateTime month);
    void Step(int months);

    engine::Ref<engine::ui::Text> _title;
    engine::Ref<engine::ui::Button> _back;
    engine::Ref<engine::ui::Button> _forward;
    std::array<engine::Ref<engine::ui::Text>, 7> _weekDays;
    std::array<engine::Ref<CalendarNumberDay>, DAYS_ON_PAGE> _days;
    engine::DateTime _pageMonth = MinMonth();
    engine::DateTime _maxDate;
    const Months* _months = nullptr;
    engine::Event<engine::DateTime> _onMonthChanged;
    engine::Event<Scripts::DataManger::Services::ICalendarNumberDay*> _onDayChosen;
};

}  // namespace Client::Widgets
