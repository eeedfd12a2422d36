/*
 * Computes which notifications to plan, with which ids, text keys and local times, without
 * translating or sending them. The series builders place their entries at fixed daytime hours with
 * a random minute, while ScheduledTime moves or drops a freely chosen time by the rule of its
 * kind. Text numbers run in cycles of four, and the ids are offsets from the base values of
 * NotificationId. No state is kept here, but the random minutes differ from call to call.
 */
#include "app/notifications/NotificationSchedule.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/time/TimeSpan.h"

namespace Client::Managers::NotificationSchedule {

using engine::DateTime;
using engine::TimeSpan;
using Scripts::Data::Notifications::NotificationId;

namespace {

const TimeSpan NIGHT_START(22, 0, 0);
const TimeSpan NIGHT_END(10, 0, 0);

// Drops the time of day of `day` first, so any moment of the date will do.
DateTime At(DateTime day, int hour, int minute) {
    return day.Date() + TimeSpan(hour, minute, 0);
}

// A whole number of minutes in [from, to].
int RandomMinutes(int from, int to) {
    // The upper bound of Range is exclusive, hence the added one: (51, 59) can give 59.
    return engine::Random::Range(from, to + 1);
}

std::string Key(std::string_view prefix, int number, std::string_view suffix) {
    return std::string(prefix) + std::to_string(number) + std::string(suffix);
}

PlannedNotification Numbered(std::int32_t id, NotificationId kind, std::string_view prefix, int number,
                             DateTime time) {
    PlannedNotification planned;
    planned.Id = id;
    planned.Kind = kind;
    planned.TitleKey = Key(prefix, number, "_title");
    planned.BodyKey = Key(prefix, number, "_body");
    planned.DataKey = planned.TitleKey;
    planned.Time = time;
    return planned;
}

// The slots of the first `days` days of the fourteen-day schedule.
int SlotsBefore(int days) {
    int slots = 0;
    // Must match the slots that OnboardingSeries builds: three days give 1 + 1 + 2 = 4.
    for (int day = 0; day < days; ++day)
        slots += day < 2 ? 1 : 2;
    return slots;
}

}  // namespace

bool IsNight(DateTime local) {
    const TimeSpan time = local.TimeOfDay();
    // The night spans midnight, so either condition is enough. 22:00 is night, 10:00 is not.
    return time >= NIGHT_START || time < NIGHT_END;
}

std::optional<DateTime> ScheduledTime(DateTime wanted, NotificationId id, std::string_view scheduleType) {
    const TimeSpan time = wanted.TimeOfDay();
    // Tested before the general night rule, because a quiz time from 22:00 to 22:19 is still
    // pulled back instead of dropped.
    if (id == NotificationId::Quiz || scheduleType == QUIZ_SCHEDULE_TYPE) {
        if (time < NIGHT_END || time >= TimeSpan(22, 20, 0))
            return std::nullopt;
        // 22:10 becomes, say, 21:55 on the same day. A time of 21:50 moves slightly later instead.
        if (time >= TimeSpan(21, 50, 0))
            return At(wanted, 21, RandomMinutes(51, 59));
        return wanted;
    }
    if (id == NotificationId::Hint || scheduleType == HINT_SCHEDULE_TYPE) {
        if (!IsNight(wanted))
            return wanted;
        // The morning that ends this night: the same date before 10:00, the next one after 22:00.
        const DateTime morning = time < NIGHT_END ? wanted.Date() : wanted.Date().AddDays(1);
        // 23:30 on the 1st and 03:00 on the 2nd both give 10:00 to 10:10 on the 2nd.
        return At(morning, 10, RandomMinutes(0, 10));
    }
    if (IsNight(wanted))
        return std::nullopt;
    return wanted;
}

std::vector<PlannedNotification> WeeklySeries(DateTime today) {
    std::vector<PlannedNotification> series;
    // Seven consecutive days give each id its own weekday, so the weekly repeats never share a
    // day. The texts run 5, 6, 7, 8, 5, 6, 7.
    for (int k = 0; k < WEEKLY_COUNT; ++k) {
        PlannedNotification planned =
            Numbered(static_cast<std::int32_t>(NotificationId::Infinity) + k, NotificationId::Infinity,
                     "notification_", 5 + k % 4, At(today.AddDays(k), 11, RandomMinutes(51, 59)));
        planned.RepeatsWeekly = true;
        series.push_back(std::move(planned));
    }
    return series;
}

std::vector<PlannedNotification> OnboardingSeries(DateTime today, DateTime installDate) {
    // An installation date later than today, as after the clock is set back, counts as day 0.
    const int sinceInstall = std::max(0, (today.Date() - installDate.Date()).Days());
    // Three days since installation have used four slots, so the cycle is back at its first text.
    // From fourteen days on the count stays at 26, and 26 % 4 = 2 starts each plan at text 3.
    int text = SlotsBefore(std::min(sinceInstall, COUNT_DAYS_ONBOARDING_NOTIFICATIONS)) % 4;
    const auto onboarding = static_cast<std::int32_t>(NotificationId::Onboarding);
    std::vector<PlannedNotification> series;
    for (int k = 0; k < COUNT_DAYS_ONBOARDING_NOTIFICATIONS; ++k) {
        const DateTime day = today.Date().AddDays(k);
        std::vector<std::pair<std::int32_t, int>> slots;  // id, hour
        // The first two days use 400 and 401; day 2 goes on at 404 and 405, so no id occurs twice.
        if (k < 2)
            slots = {{onboarding + k, 19}};
        else
            slots = {{onboarding + 2 * k, 15}, {onboarding + 2 * k + 1, 19}};
        for (const auto& [id, hour] : slots) {
            series.push_back(Numbered(id, NotificationId::Onboarding, "notification_", 1 + text % 4,
                                      At(day, hour, RandomMinutes(51, 59))));
            // Counts slots, not days, so the two notifications of one day have different texts.
            ++text;
        }
    }
    return series;
}

std::vector<std::int32_t> OnboardingIds() {
    const auto onboarding = static_cast<std::int32_t>(NotificationId::Onboarding);
    // Repeats the id arithmetic of OnboardingSeries; change both together, or the list no longer
    // covers the series.
    std::vector<std::int32_t> ids = {onboarding, onboarding + 1};
    for (int k = 2; k < COUNT_DAYS_ONBOARDING_NOTIFICATIONS; ++k) {
        ids.push_back(onboarding + 2 * k);
        ids.push_back(onboarding + 2 * k + 1);
    }
    return ids;
}

PlannedNotification QuizReminder(std::int32_t quizIndex, DateTime time) {
    // The remainder of a negative index is negative in C++, so it is shifted: -1 gives 3 and thus
    // text 4, while 5 gives text 2.
    const int text = ((quizIndex % 4) + 4) % 4;
    return Numbered(static_cast<std::int32_t>(NotificationId::Quiz), NotificationId::Quiz,
                    "quiz_notification_", 1 + text, time);
}

std::vector<std::string> AllTextKeys() {
    std::vector<std::string> keys;
    for (const char* prefix : {"notification_", "quiz_notification_"}) {
        // Eight because the fourteen-day series (1 to 4) and the weekly one (5 to 8) share a
        // prefix. The string_view makes this compare characters, not pointers.
        const int count = std::string_view(prefix) == "notification_" ? 8 : 4;
        for (int number = 1; number <= count; ++number) {
            keys.push_back(Key(prefix, number, "_title"));
            keys.push_back(Key(prefix, number, "_body"));
        }
    }
    // Titles and bodies are paired by index, so both arrays must keep the same length.
    for (std::size_t i = 0; i < LETTER_TITLE_KEYS.size(); ++i) {
        keys.emplace_back(LETTER_TITLE_KEYS[i]);
        keys.emplace_back(LETTER_BODY_KEYS[i]);
    }
    return keys;
}

}  // namespace Client::Managers::NotificationSchedule
