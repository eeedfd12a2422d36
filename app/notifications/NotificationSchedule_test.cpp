/*
 * Pins down when a notification may fire, which ids and text keys the planned series carry, and
 * that the texts exist in the shipped language tables. The tests pass fixed dates, never the
 * current time. Where the plan may pick one of several minutes, a test compares against the
 * earliest and latest allowed time instead of a single value. Sizes and optionals are checked with
 * ASSERT before they are indexed or dereferenced, because ASSERT leaves the test while EXPECT goes
 * on.
 */
#include "app/notifications/NotificationSchedule.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/AppFixture.h"
#include "engine/text/Format.h"
#include "ui/localization/AppLocalization.h"
#include "ui/localization/testing/ShippedTexts.h"

namespace Client::Managers::NotificationSchedule {
namespace {

using engine::DateTime;
using Scripts::Data::Notifications::NotificationId;

using NotificationScheduleTest = engine::testing::AppFixture;

// A time in March 2026 with zero seconds, so an upper bound such as On(5, 21, 59) means 21:59:00
// and a result even one second later fails.
DateTime On(int day, int hour, int minute) {
    return DateTime(2026, 3, day, hour, minute, 0);
}

// Each rule is probed on both sides of its limits. By default a time from 22:00 until 10:00 is
// dropped; a hint is moved to the next 10:00 to 10:10; a quiz from 21:50 to 22:19 is pulled back
// to 21:51 to 21:59, and from 22:20 it is dropped. The rule follows from the id or from the type
// text: id 601 with "notification_free_hint" acts as a hint, and Helper with "quiz_notification"
// acts as a quiz.
TEST_F(NotificationScheduleTest, EachRuleKeepsTheNightFreeAtItsEdges) {
    struct Case {
        const char* name;
        DateTime wanted;
        NotificationId id;
        const char* type;
        // none, or the earliest and latest time it may move to
        std::optional<std::pair<DateTime, DateTime>> window;
    };
    // Both ends are the same time, so the two bounds checked below together demand equality: the
    // wanted time must come back unchanged.
    const auto exactly = [](DateTime time) { return std::optional{std::pair{time, time}}; };
    // The two night hints differ in the day they land on: 23:30 on the 5th moves to the morning of
    // the 6th, but 03:00 on the 5th moves to the morning of that same day.
    const Case cases[] = {
        {"default by day", On(5, 21, 59), NotificationId::Helper, "", exactly(On(5, 21, 59))},
        {"default at night start", On(5, 22, 0), NotificationId::Helper, "", std::nullopt},
        {"default at 23:30", On(5, 23, 30), NotificationId::Helper, "", std::nullopt},
        {"default before 10", On(5, 9, 59), NotificationId::Helper, "", std::nullopt},
        {"default at 10", On(5, 10, 0), NotificationId::Helper, "", exactly(On(5, 10, 0))},
        {"hint at 23:30", On(5, 23, 30), NotificationId::Hint, "", std::pair{On(6, 10, 0), On(6, 10, 10)}},
        {"hint by type at 03:00", On(5, 3, 0), static_cast<NotificationId>(601), "notification_free_hint",
         std::pair{On(5, 10, 0), On(5, 10, 10)}},
        {"hint by day", On(5, 14, 0), NotificationId::Hint, "", exactly(On(5, 14, 0))},
        {"quiz before 10", On(5, 9, 59), NotificationId::Quiz, "", std::nullopt},
        {"quiz at 21:49", On(5, 21, 49), NotificationId::Quiz, "", exactly(On(5, 21, 49))},
        {"quiz at 22:10", On(5, 22, 10), NotificationId::Quiz, "", std::pair{On(5, 21, 51), On(5, 21, 59)}},
        {"quiz by type at 21:50", On(5, 21, 50), NotificationId::Helper, "quiz_notification",
         std::pair{On(5, 21, 51), On(5, 21, 59)}},
        {"quiz at 22:19", On(5, 22, 19), NotificationId::Quiz, "", std::pair{On(5, 21, 51), On(5, 21, 59)}},
        {"quiz at 22:20", On(5, 22, 20), NotificationId::Quiz, "", std::nullopt},
    };
    for (const Case& c : cases) {
        const auto time = ScheduledTime(c.wanted, c.id, c.type);
        // Ends the test unless result and window agree on being present, so c.window can be
        // dereferenced below whenever time holds a value.
        ASSERT_EQ(time.has_value(), c.window.has_value()) << c.name;
        if (time) {
            EXPECT_GE(*time, c.window->first) << c.name;
            EXPECT_LE(*time, c.window->second) << c.name;
        }
    }
}

TEST_F(NotificationScheduleTest, TheWeeklySeriesRepeatsSevenDaysOfTextsFiveToEight) {
    // The start is midnight of 5 March, so entry k is expected on day 5 + k and the last one on
    // the 11th.
    const auto series = WeeklySeries(DateTime(2026, 3, 5));
    ASSERT_EQ(series.size(), 7u);
    // Text number is 5 + k % 4: the fifth entry (k = 4) starts again at 5, and the seventh (k = 6)
    // ends on 7.
    const int texts[] = {5, 6, 7, 8, 5, 6, 7};
    for (int k = 0; k < 7; ++k) {
        EXPECT_EQ(series[k].Id, 300 + k);
        EXPECT_EQ(series[k].TitleKey, "notification_" + std::to_string(texts[k]) + "_title");
        EXPECT_EQ(series[k].BodyKey, "notification_" + std::to_string(texts[k]) + "_body");
        EXPECT_EQ(series[k].DataKey, series[k].TitleKey);
        EXPECT_TRUE(series[k].RepeatsWeekly);
        EXPECT_GE(series[k].Time, On(5 + k, 11, 51));
        EXPECT_LE(series[k].Time, On(5 + k, 11, 59));
    }
}

// The texts continue where the installation's own schedule stands: 1 + 1 + 2 slots before the third day
// after installation, 2 before the second.
TEST_F(NotificationScheduleTest, TheFourteenDaySeriesTakesItsFirstTextFromTheInstallationDay) {
    struct Case {
        DateTime installed;
        int firstText;
    };
    // With one slot on each of the first two days and two on later ones, day d from the second on
    // has 2 + 2 * (d - 2) slots before it, and the first text is that count modulo 4, plus 1.
    // Installed on 2 March, d is 3, giving 4 slots and text 1. Installed on 1 January 2025, d is
    // 428, giving 854 slots and text 3. An installation date in the future starts at text 1. The
    // 18:00 case shows that calendar days count, not full 24 hours.
    const DateTime today(2026, 3, 5);
    for (const Case& c :
         {Case{today, 1}, Case{DateTime(2026, 3, 4, 18, 0, 0), 2}, Case{DateTime(2026, 3, 3), 3},
          Case{DateTime(2026, 3, 2), 1}, Case{DateTime(2026, 3, 9), 1}, Case{DateTime(2025, 1, 1), 3}}) {
        const auto series = OnboardingSeries(today, c.installed);
        // One entry on each of the first two days and two on each of the other twelve: 1 + 1 + 12
        // * 2 = 26. The series has this length whatever the installation day.
        ASSERT_EQ(series.size(), 26u);
        EXPECT_EQ(series[0].TitleKey, "notification_" + std::to_string(c.firstText) + "_title")
            << c.installed.ToString("yyyy-MM-dd");
        // The second entry takes the next text, with 4 wrapping round to 1.
        EXPECT_EQ(series[1].TitleKey, "notification_" + std::to_string(c.firstText % 4 + 1) + "_title");
    }

    // This is the same call as the first case above, so its length is already known to be 26 when
    // it is indexed here.
    const auto series = OnboardingSeries(today, today);
    std::vector<std::int32_t> ids;
    for (const auto& planned : series) {
        ids.push_back(planned.Id);
        EXPECT_FALSE(planned.RepeatsWeekly);
    }
    // Compares order as well as content, so OnboardingIds() must list the ids in the sequence in
    // which the series plans them.
    EXPECT_EQ(ids, OnboardingIds());
    EXPECT_EQ(ids.front(), 400);
    // The ids are not consecutive: they fit two numbers per day, with the first two days using one
    // each. The third day starts at 400 + 2 * 2 = 404 and the last entry is 400 + 2 * 13 + 1 =
    // 427.
    EXPECT_EQ(ids[2], 404);
    EXPECT_EQ(ids.back(), 427);
    EXPECT_GE(series[0].Time, On(5, 19, 51));
    EXPECT_LE(series[0].Time, On(5, 19, 59));
    // The third day is the first with two entries, one shortly before 16:00 and one shortly before
    // 20:00.
    EXPECT_GE(series[2].Time, On(7, 15, 51));
    EXPECT_LE(series[3].Time, On(7, 19, 59));
    EXPECT_GE(series[3].Time, On(7, 19, 51));
}

TEST_F(NotificationScheduleTest, QuizRemindersTakeTheirTextsInTurn) {
    // The text is index % 4 + 1, so index 6 gives text 3. The id stays 500 whatever the index.
    for (const auto& [index, text] : std::vector<std::pair<int, int>>{{0, 1}, {3, 4}, {6, 3}}) {
        const auto reminder = QuizReminder(index, On(5, 12, 0));
        EXPECT_EQ(reminder.Id, 500);
        EXPECT_EQ(reminder.TitleKey, "quiz_notification_" + std::to_string(text) + "_title");
        EXPECT_EQ(reminder.DataKey, reminder.TitleKey);
    }
}

// Every title and body of the plan is translated in every shipped table; the letter reminders' bodies take
// the letter and the clue.
TEST_F(NotificationScheduleTest, EveryNotificationTextIsInEveryTable) {
    using Orvanta::Localizations::AppLocalization;
    const auto keys = AllTextKeys();
    // Guards the loops below against passing on a list that has lost keys; adding or removing a
    // text means changing this number too.
    EXPECT_EQ(keys.size(), 32u);
    for (const auto language : AppLocalization::SUPPORT_LANGUAGES) {
        const std::string code = AppLocalization::GetLanguageString(language);
        const Orvanta::Localizations::testing::ShippedTexts table(code);
        for (const std::string& key : keys) {
            const std::string* text = table.Find(key);
            // The message names the table and the key, as one run covers many of both. ASSERT is
            // needed because the next line dereferences the pointer.
            ASSERT_NE(text, nullptr) << code << " lacks " << key;
            EXPECT_FALSE(text->empty()) << code << ": " << key;
        }
        for (const char* key : LETTER_BODY_KEYS) {
            // Find is dereferenced without a check of its own, which relies on the letter keys
            // being part of AllTextKeys(), already looked up above. The Cyrillic letter also shows
            // that a non-ASCII argument survives the formatting.
            const std::string body = engine::Format(*table.Find(key), "Ж", "CLUE");
            EXPECT_NE(body.find("Ж"), std::string::npos) << code << ": " << key;
            EXPECT_NE(body.find("CLUE"), std::string::npos) << code << ": " << key;
        }
    }
}

}  // namespace
}  // namespace Client::Managers::NotificationSchedule
