/*
 * Checks which parts of the view reach the quiz record and which stay in the view. Time is written
 * through, the try count is read-only, and the three flags must leave the record untouched.
 */
#include "model/quizzes/QuizLevelProgress.h"

#include <gtest/gtest.h>

namespace {

namespace pb = com::orvanta::quintavo;

TEST(QuizLevelProgress, ReadsTheQuizRecord) {
    pb::QuizProgressData quiz;
    quiz.set_countoflevelrestarts(3);
    quiz.set_iscompleted(true);
    pb::QuizLevelProgress view(quiz);

    // This write is ignored: the 3 read next is the record's restart count.
    view.SetTryCount(7);
    EXPECT_EQ(view.TryCount(), 3);
    view.SetTimeSpent(44);
    EXPECT_EQ(quiz.quiztimespent(), 44);
    EXPECT_EQ(view.TimeSpent(), 44);
    EXPECT_TRUE(view.IsCompleted());
}

TEST(QuizLevelProgress, FlagsAreHeldOnlyInMemory) {
    pb::QuizProgressData quiz;
    pb::QuizLevelProgress view(quiz);
    EXPECT_FALSE(view.IsRestart());
    EXPECT_FALSE(view.IsInProgress());
    EXPECT_FALSE(view.IsFirstStart());
    view.SetIsRestart(true);
    view.SetIsInProgress(true);
    view.SetIsFirstStart(true);
    EXPECT_TRUE(view.IsRestart() && view.IsInProgress() && view.IsFirstStart());
    // A serialized size of 0 shows that no flag setter wrote to the record.
    EXPECT_EQ(quiz.ByteSizeLong(), 0u);
    // A second view on the same record starts with its flags false, so they belong to the view.
    EXPECT_FALSE(pb::QuizLevelProgress(quiz).IsRestart());
}

TEST(QuizLevelProgress, RestartReasonIsItsAnalyticsText) {
    pb::QuizProgressData quiz;
    pb::QuizLevelProgress view(quiz);
    // The reason is held as int so that 9, which is no declared reason, can stand beside the
    // enumerators.
    const std::pair<int, const char*> cases[] = {{pb::NONE, "none"},
                                                 {pb::SETTING, "setting"},
                                                 {pb::PROGRESS_RESTART, "progress_restart"},
                                                 {9, "none"}};
    for (const auto& [reason, text] : cases) {
        quiz.set_restartquizreason(static_cast<pb::RestartQuizReason>(reason));
        EXPECT_EQ(view.RestartReason(), text);
    }
}

}  // namespace
