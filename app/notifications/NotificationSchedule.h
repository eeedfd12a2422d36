#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/time/DateTime.h"
#include "model/records/NotificationId.h"

namespace Client::Managers::NotificationSchedule {

// One notification of the plan before it is translated: its id, text keys, local time and the "key" of its
// data. Weekly ones repeat every week.
struct PlannedNotification {
    std::int32_t Id = 0;
    Scripts::Data::Notifications::NotificationId Kind{};
    std::string TitleKey;
    std::string BodyKey;
    std::string DataKey;
    engine::DateTime Time;
    bool RepeatsWeekly = false;

    bool operator==(const PlannedNotification&) const = default;
};

// Night lasts from 22:00 to 10:00: a time of day at or after 22:00, or before 10:00.
bool IsNight(engine::DateTime local);

inline constexpr const char* QUIZ_SCHEDULE_TYPE = "quiz_notification";
inline constexpr const char* HINT_SCHEDULE_TYPE = "notification_free_hint";
inline constexpr int COUNT_DAYS_ONBOARDING_NOTIFICATIONS = 14;
inline constexpr int WEEKLY_COUNT = 7;

// When a notification wanted at `wanted` (local) goes out, or none:
// - the quiz rule (id 500 or the quiz schedule type): none before 10:00 or from 22:20; from 21:50 to 22:19
// the
//   same day at 21:51 to 21:59; otherwise as wanted;
// - the hint rule (id 600 or the free-hint schedule type): in the night the next 10:00 to 10:10; otherwise as
//   wanted;
// - any other: none in the night, otherwise as wanted.
// The random minutes come from the App's random source.
std::optional<engine::DateTime> ScheduledTime(engine::DateTime wanted,
                                              Scripts::Data::Notifications::NotificationId id,
                                              std::string_view scheduleType);

// The weekly series from `today` (local midnight): ids 300 to 306, day k at 11:51 to 11:59, texts 5 to 8 in
// turn, repeating weekly.
std::vector<PlannedNotification> WeeklySeries(engine::DateTime today);
// The fourteen-day series from `today`: one slot (19:xx) on days 0 and 1, two (15:xx, 19:xx) on later days,
// ids 400 + k, then 400 + 2k and 401 + 2k; texts 1 to 4 in turn, continuing where the schedule begun at the
// installation date would be.
std::vector<PlannedNotification> OnboardingSeries(engine::DateTime today, engine::DateTime installDate);
// Every id of the fourteen-day series.
std::vector<std::int32_t> OnboardingIds();

// The quiz reminder's texts by the quiz's index, in turn.
PlannedNotification QuizReminder(std::int32_t quizIndex, engine::DateTime time);

// The letter reminder's keys.
inline constexpr std::array<const char*, 4> LETTER_TITLE_KEYS = {
    "promt_notification_1_title", "promt_notification_2_title", "promt_notification_3_title",
    "promt_notification_4_title"};
inline constexpr std::array<const char*, 4> LETTER_BODY_KEYS = {
    "promt_notification_1_body", "promt_notification_2_body", "promt_notification_3_body",
    "promt_notification_4_body"};

// Every text key the plan uses: both series, the quiz and the letter reminders.
std::vector<std::string> AllTextKeys();

}  // namespace Client::Managers::NotificationSchedule
