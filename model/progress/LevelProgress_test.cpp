/*
 * Checks that the level views hold no stale copy of the saved record: a write through a view shows
 * in the saved data, and a replaced or reset record shows in the view. The daily tests also cover
 * what happens once the date leaves the calendar.
 */
#include "model/progress/LevelProgress.h"

#include <gtest/gtest.h>

#include "model/progress/DailyProgress.h"
#include "model/progress/ThemeLevelProgress.h"

namespace {

namespace pb = com::orvanta::quintavo;

TEST(HasProgress, ACompletedOrTypedLetterCounts) {
    pb::ThemeLevelProgressData level;
    EXPECT_FALSE(pb::HasProgress(level));
    level.add_completedlettersindexes(4);
    EXPECT_TRUE(pb::HasProgress(level));

    // A separate record, so only the typed letter can make this one count.
    pb::ThemeLevelProgressData typed;
    (*typed.mutable_filledletters())[2] = "A";
    EXPECT_TRUE(pb::HasProgress(typed));
}

TEST(ProgressDataLevelProgress, ReadsAndWritesTheCurrentLevelProgress) {
    pb::ProgressData progress;
    auto& level = *progress.mutable_currentlevelprogress();
    level.set_countoflevelrestarts(2);
    level.set_isrestart(true);
    level.set_restartreason("hint");
    pb::ProgressDataLevelProgress view(progress);

    // The write is ignored, so the restart count of 2 is still what comes back.
    view.SetTryCount(7);
    EXPECT_EQ(view.TryCount(), 2);
    view.SetTimeSpent(30);
    EXPECT_EQ(progress.currentlevelprogress().timespent(), 30);
    EXPECT_TRUE(view.IsRestart());
    EXPECT_EQ(view.RestartReason(), "hint");

    // The next level's fresh progress is seen at once.
    *progress.mutable_currentlevelprogress() = pb::ThemeLevelProgressData();
    EXPECT_EQ(view.TimeSpent(), 0);
    EXPECT_FALSE(view.IsRestart());
}

TEST(ProgressDataLevelProgress, FlagsStartFalseAreNeverSavedAndCompletedStaysFalse) {
    pb::ProgressData progress;
    pb::ProgressDataLevelProgress view(progress);
    EXPECT_FALSE(view.IsInProgress());
    EXPECT_FALSE(view.IsFirstStart());
    view.SetIsInProgress(true);
    view.SetIsFirstStart(true);
    EXPECT_TRUE(view.IsInProgress());
    EXPECT_TRUE(view.IsFirstStart());
    EXPECT_FALSE(view.IsCompleted());
    // Both flags are set by now, yet the message has no bytes to save: they live in the view
    // alone.
    EXPECT_EQ(progress.ByteSizeLong(), 0u);
}

TEST(DailyDateLevelProgress, TimeLandsInTheDatesStoredLevelProgress) {
    const engine::DateTime day(2024, 3, 10);
    pb::DailyProgressData daily;
    pb::GetLevelProgressDataByDate(daily, day)->set_countoflevelrestarts(3);
    // Raises the entry from -1 to 1 before the view is made, as the view takes its count at
    // construction.
    pb::UpProgressByDate(daily, day);

    pb::DailyDateLevelProgress view(daily, day);
    EXPECT_EQ(view.Progress(), 1);
    view.SetTimeSpent(12);
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, day)->timespent(), 12);
    EXPECT_EQ(view.TryCount(), 3);
    EXPECT_FALSE(view.IsCompleted());

    // The view looks the record up again and reads 0 in place of the 12 written before.
    pb::ResetLevelProgress(daily, day);
    EXPECT_EQ(view.TimeSpent(), 0);
}

TEST(DailyDateLevelProgress, ACompletedDateDetachesTheView) {
    const engine::DateTime day(2024, 3, 11);
    pb::DailyProgressData daily;
    pb::GetLevelProgressDataByDate(daily, day)->set_timespent(40);
    pb::DailyDateLevelProgress view(daily, day);
    // Done after the view was made, so the view's date loses its stored record while the view is
    // in use.
    pb::AddCompletedDate(daily, day);

    // The write goes to the view's own record; the 41 can be read back there, while the calendar
    // still has no level progress for the date.
    view.SetTimeSpent(41);
    EXPECT_EQ(view.TimeSpent(), 41);
    EXPECT_EQ(pb::GetLevelProgressDataByDate(daily, day), nullptr);
    // A date in a month without a record gives -1, the value for no entry.
    EXPECT_EQ(pb::DailyDateLevelProgress(daily, engine::DateTime(2030, 1, 1)).Progress(), -1);
}

}  // namespace
