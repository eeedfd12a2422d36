/*
 * Checks MemberName on the generated enumerations, both for values the schema names and for
 * numbers it does not.
 */
#include "model/EnumMemberName.h"

#include <gtest/gtest.h>

#include "DailyGoals.pb.h"
#include "Leaderboard.pb.h"
#include "Quizzes.pb.h"
#include "Themes/ThemeBooks.pb.h"
#include "User.pb.h"

namespace {

namespace pb = com::orvanta::quintavo;

TEST(MemberName, IsTheSchemaNameInPascalCase) {
    EXPECT_EQ(pb::MemberName(pb::words_solved), "WordsSolved");
    EXPECT_EQ(pb::MemberName(pb::quiz_solved), "QuizSolved");
    EXPECT_EQ(pb::MemberName(pb::easy), "Easy");
    EXPECT_EQ(pb::MemberName(pb::RANG_BRONZE), "RangBronze");
    EXPECT_EQ(pb::MemberName(pb::TURKISH_F_IOS), "TurkishFIos");
    EXPECT_EQ(pb::MemberName(pb::QWERTY), "Qwerty");
    EXPECT_EQ(pb::MemberName(pb::INPROGRESS), "Inprogress");
    EXPECT_EQ(pb::MemberName(pb::CLASS_CANDIDATE_EXPERT), "ClassCandidateExpert");
    EXPECT_EQ(pb::MemberName(pb::PROGRESS_RESTART), "ProgressRestart");
    // The B follows a lower-case letter and so keeps its own case.
    EXPECT_EQ(pb::MemberName(pb::IsBlocked), "IsBlocked");
}

TEST(MemberName, ValuesOutsideTheEnumerationAreTheirNumber) {
    // A number without a descriptor entry takes the decimal branch, sign included.
    EXPECT_EQ(pb::MemberName(static_cast<pb::GoalType>(42)), "42");
    EXPECT_EQ(pb::MemberName(static_cast<pb::GoalType>(-3)), "-3");
}

}  // namespace
