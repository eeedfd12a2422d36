#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Saves.pb.h"
#include "engine/event/Event.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Sprite.h"
#include "services/daily/CalendarDayStatus.h"

namespace Client::Scripts::DataManger::Services {

// The level choice panel shown at once when the player comes back from a daily level.
struct DailyLevelsPanelData {
    std::int32_t CountOfCompletedLevels = 0;
    engine::DateTime Date;
    bool IsCompleted = false;
};

// What the daily window is opened with.
struct DailyWindowData {
    engine::DateTime CurrentPageDate;
    // The last playable day: today.
    engine::DateTime MaxDate;
    // The saved months (month key to the month's record); the progress outlives the window.
    const google::protobuf::Map<std::int32_t, com::orvanta::quintavo::MonthDailyData>* Data = nullptr;
    std::optional<DailyLevelsPanelData> DailyPanelData;
    std::vector<std::int32_t> TrophyGoals;
    bool AnimationForLevelsPanelsRequired = false;
};

// A day cell of the calendar, as the daily service chooses and highlights it.
class ICalendarNumberDay {
  public:
    virtual ~ICalendarNumberDay() = default;
    virtual engine::DateTime Date() const = 0;
    virtual CalendarDayStatus Status() const = 0;
    // A day of the previous or the next month filling the page.
    virtual bool IsOtherMonth() const = 0;
    virtual void SetHighlighted(bool highlighted) = 0;
};

// The daily window (a month calendar with the trophies) as the daily service drives it. The window lives in
// the screens' layer; the service reaches it only through this.
class IDailyWindow {
  public:
    virtual ~IDailyWindow() = default;

    virtual void Init(const DailyWindowData& data) = 0;
    // Chooses the latest day of the shown page not after the date (not after today when isCompleted), of
    // the page's month and neither None nor Completed, and raises OnDayChosen for it; nothing when none.
    virtual void ChoiceTodayCalendarNumberDay(engine::DateTime date, bool isCompleted) = 0;
    // The date the window treats as chosen; the smallest time for none.
    virtual void SetCurrentDate(engine::DateTime date) = 0;
    // The start button: the date under its title, its play or lock icon, its title ("continue_but" once the
    // date's level was started, else "start_but").
    virtual void SetButtonDescriptionText(const std::string& text) = 0;
    virtual void SetIconState(CalendarDayStatus status) = 0;
    virtual void SetProgressState(bool wasStarted) = 0;
    // Whether the start button reacts, and whether its loader turns.
    virtual void SetStartButtonInteractable(bool interactable) = 0;
    virtual void SetButtonLoaderVisible(bool visible) = 0;
    // The start button reacts again and its loader is hidden.
    virtual void EnableButtonLoader() = 0;
    // The window leaves towards the level: its hide animation moves it aside.
    virtual void SetHideAnimationToPos() = 0;
    // Redraws the date's cell and the trophies bar from the saved months.
    virtual void UpdateCalendarDayStatus(engine::DateTime date) = 0;
    // Redraws the trophies bar (after a claim).
    virtual void UpdateTrophiesBar() = 0;
    // The icon of the trophy at the index, as its bar shows it; none past the icons.
    virtual std::shared_ptr<engine::ui::Sprite> TrophyIcon(std::int32_t index) const = 0;

    virtual engine::Event<ICalendarNumberDay*>& OnDayChosen() = 0;
    // The start button, and the unlock element of the level choice panel.
    virtual engine::Event<>& OnPlayClicked() = 0;
    virtual engine::Event<>& OnSettingsClicked() = 0;
    // The back button and the system back key.
    virtual engine::Event<>& OnBackClicked() = 0;
    virtual engine::Event<>& OnDestroyed() = 0;
    // A trophy's button on the bar or in the trophies list: its index and a date of its month.
    virtual engine::Event<std::int32_t, engine::DateTime>& OnTrophyClicked() = 0;
    virtual engine::Event<>& OnPlayAudioClick() = 0;
    // Every day of the shown month is completed.
    virtual engine::Event<>& OnAllDaysCompleted() = 0;
};

}  // namespace Client::Scripts::DataManger::Services
