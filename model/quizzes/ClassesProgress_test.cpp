/*
 * Checks the ladder functions on messages built by hand, without files or an App. Entry adds a
 * class with a chosen count, goal and status, and Keys reads back the order of the entries. The
 * tests go from positions and names through merging goal tables to completing a class and moving
 * up, with the lowest class, the last class and missing entries as edge cases.
 */
#include "model/quizzes/ClassesProgress.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;

// Leaves userclass alone, so a test whose current class is not class J sets it separately. A
// repeated type would add a second entry.
pb::ClassInfoData& Entry(pb::ClassesProgressData& classes, pb::ClassType type, int target, int max,
                         pb::ClassState status) {
    auto* entry = classes.add_classesdata();
    entry->set_key(type);
    entry->mutable_value()->set_targetvalue(target);
    entry->mutable_value()->set_maxvalue(max);
    entry->mutable_value()->set_status(status);
    return *entry->mutable_value();
}

// Keeps the stored order, so one comparison covers both the order and the number of entries.
std::vector<int> Keys(const pb::ClassesProgressData& classes) {
    std::vector<int> keys;
    for (const auto& entry : classes.classesdata()) {
        keys.push_back(entry.key());
    }
    return keys;
}

TEST(ClassesProgress, LadderPositions) {
    pb::ClassesProgressData classes;
    EXPECT_EQ(pb::Count(classes), 19);
    EXPECT_EQ(pb::GetReversedEnumIndex(pb::CLASS_J), 18);
    EXPECT_EQ(pb::GetReversedEnumIndex(pb::CLASS_SENIOR_MAGISTER), 0);
    // 40 is not in the name table, so the table's size, 19, comes back.
    EXPECT_EQ(pb::GetReversedEnumIndex(static_cast<pb::ClassType>(40)), 19);
    EXPECT_EQ(pb::GetNextClassType(pb::CLASS_A), pb::CLASS_CANDIDATE_EXPERT);
    EXPECT_EQ(pb::GetNextClassType(pb::CLASS_SENIOR_MAGISTER), pb::CLASS_SENIOR_MAGISTER);

    // userclass is still unset, which is class J, and the rule for class J wins over iscompleted.
    classes.set_iscompleted(true);
    EXPECT_EQ(pb::GetPreviousClassType(classes), pb::CLASS_J);
    classes.set_userclass(pb::CLASS_SENIOR_MAGISTER);
    EXPECT_TRUE(pb::IsLastClass(classes));
    EXPECT_EQ(pb::GetPreviousClassType(classes), pb::CLASS_SENIOR_MAGISTER);
    EXPECT_EQ(pb::GetReverUserClassIndex(classes), 0);
    // Without iscompleted the result is one step down: 18 - 1 = 17, Magister.
    classes.set_iscompleted(false);
    EXPECT_EQ(pb::GetPreviousClassType(classes), pb::CLASS_MAGISTER);
    EXPECT_EQ(pb::GetNextClassType(classes), pb::CLASS_SENIOR_MAGISTER);
}

TEST(ClassesProgress, ClassesByDisplayName) {
    EXPECT_EQ(pb::GetClassByClassName("Candidate Expert"), pb::CLASS_CANDIDATE_EXPERT);
    EXPECT_EQ(pb::GetClassByClassName("Senior Magister"), pb::CLASS_SENIOR_MAGISTER);
    // Matching is case-sensitive, so this falls back to class J just as an unknown name does.
    EXPECT_EQ(pb::GetClassByClassName("class b"), pb::CLASS_J);
    EXPECT_EQ(pb::GetClassByClassName("Wizard"), pb::CLASS_J);

    // The table is the same for every instance, parsed ones included.
    pb::ClassesProgressData parsed;
    ASSERT_TRUE(parsed.ParseFromString(pb::ClassesProgressData().SerializeAsString()));
    EXPECT_EQ(pb::Count(parsed), 19);
}

TEST(ClassesProgress, ConvertingATableMakesEntriesInTheTablesOrder) {
    pb::ClassesProgressData classes;
    classes.set_userclass(pb::CLASS_I);
    pb::ConvertClassDict(classes, {{"Class H", 9}, {"Class J", 3}, {"Class I", 6}, {"Wizard", 4}});

    // Four rows make three entries, in the order of the table and not of the ladder.
    EXPECT_EQ(Keys(classes), (std::vector<int>{2, 0, 1}));
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_H)->status(), pb::IsBlocked);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_I)->status(), pb::InProgress);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_I)->targetvalue(), 0);
    // "Wizard" is no class: it updated the entry of class 0.
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->maxvalue(), 4);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->status(), pb::IsBlocked);
}

TEST(ClassesProgress, ConvertingUpdatesGoalsAndStatuses) {
    pb::ClassesProgressData classes;
    classes.set_userclass(pb::CLASS_H);
    // Both entries start as IsBlocked to show that the merge works statuses out anew: class J has
    // 5 of the new 5, while class H has 2 of 8 but is current.
    Entry(classes, pb::CLASS_J, 5, 4, pb::IsBlocked);
    Entry(classes, pb::CLASS_H, 2, 7, pb::IsBlocked);
    pb::ConvertClassDict(classes, {{"Class J", 5}, {"Class H", 8}});
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->status(), pb::Achieved);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->maxvalue(), 5);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_H)->status(), pb::InProgress);
    EXPECT_EQ(classes.classesdata_size(), 2);

    // In the last class, progress at or past the new goal counts as achieved, the current class included.
    pb::ClassesProgressData last;
    last.set_userclass(pb::CLASS_SENIOR_MAGISTER);
    Entry(last, pb::CLASS_SENIOR_MAGISTER, 50, 60, pb::InProgress);
    pb::ConvertClassDict(last, {{"Senior Magister", 40}});
    EXPECT_EQ(pb::FindClassInfo(last, pb::CLASS_SENIOR_MAGISTER)->status(), pb::Achieved);
}

TEST(ClassesProgress, CompletingAStepAndPromotion) {
    pb::ClassesProgressData classes;
    // With userclass unset, class J is current, one short of its goal.
    Entry(classes, pb::CLASS_J, 2, 3, pb::InProgress);
    Entry(classes, pb::CLASS_I, 0, 5, pb::IsBlocked);

    EXPECT_FALSE(pb::IsCompletedStepClass(classes));
    // 2 + 1 = 3 reaches the goal; the entry still says InProgress until IsCompletedStepClass is
    // called.
    pb::AddProgressForTargetClass(classes, 1);
    EXPECT_TRUE(pb::IsCompletedClass(classes, pb::CLASS_J));
    EXPECT_TRUE(pb::IsCompletedStepClass(classes));
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->status(), pb::Achieved);
    // True in class J as well, since the test is on the current entry's status, which the step
    // check above has set.
    EXPECT_TRUE(pb::IsCompletedLastClass(classes));

    EXPECT_TRUE(pb::GetNewClass(classes));
    EXPECT_EQ(classes.userclass(), pb::CLASS_I);
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_I)->status(), pb::InProgress);
    EXPECT_FALSE(pb::IsAllClassesCompleted(classes));
    EXPECT_FALSE(classes.iscompleted());
}

TEST(ClassesProgress, AGoalLoweredBelowTheCountCompletesTheClass) {
    pb::ClassesProgressData classes;
    classes.set_userclass(pb::CLASS_I);
    Entry(classes, pb::CLASS_J, 4, 4, pb::Achieved);
    Entry(classes, pb::CLASS_I, 6, 8, pb::InProgress);
    pb::ConvertClassDict(classes, {{"Class J", 2}, {"Class I", 5}});
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_J)->status(), pb::Achieved);
    EXPECT_TRUE(pb::IsCompletedClass(classes, pb::CLASS_I));
    EXPECT_TRUE(pb::IsCompletedStepClass(classes));
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_I)->status(), pb::Achieved);
}

TEST(ClassesProgress, TheLastClassCompletesWithoutPromotion) {
    pb::ClassesProgressData classes;
    classes.set_userclass(pb::CLASS_SENIOR_MAGISTER);
    Entry(classes, pb::CLASS_SENIOR_MAGISTER, 9, 9, pb::InProgress);
    // False here means that there is no class to move up to; the goal, 9 of 9, is reached and the
    // entry is marked all the same.
    EXPECT_FALSE(pb::IsCompletedStepClass(classes));
    EXPECT_EQ(pb::FindClassInfo(classes, pb::CLASS_SENIOR_MAGISTER)->status(), pb::Achieved);
    EXPECT_TRUE(pb::IsAllClassesCompleted(classes));
    EXPECT_FALSE(pb::GetNewClass(classes));
    EXPECT_EQ(classes.userclass(), pb::CLASS_SENIOR_MAGISTER);
}

TEST(ClassesProgress, ACurrentClassWithoutEntryIsNotCompletedAndPromotionMakesTheEntry) {
    pb::ClassesProgressData classes;
    // Has to come before the first entry is added, as it covers the empty list.
    EXPECT_TRUE(pb::IsAllClassesCompleted(classes));
    classes.set_userclass(pb::CLASS_G);
    Entry(classes, pb::CLASS_H, 4, 4, pb::Achieved);

    EXPECT_FALSE(pb::IsCompletedStepClass(classes));
    EXPECT_FALSE(pb::IsCompletedLastClass(classes));
    EXPECT_FALSE(pb::IsCompletedClass(classes, pb::CLASS_G));
    // Class G has no entry, so the value is dropped and class H's entry remains the only one.
    pb::AddProgressForTargetClass(classes, 1);
    EXPECT_EQ(classes.classesdata_size(), 1);

    // Promotion works without a completed current class: it moves from G to F and adds the entry
    // for F.
    EXPECT_TRUE(pb::GetNewClass(classes));
    EXPECT_EQ(classes.userclass(), pb::CLASS_F);
    const auto* made = pb::FindClassInfo(classes, pb::CLASS_F);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->status(), pb::InProgress);
    EXPECT_EQ(made->targetvalue(), 0);
}

}  // namespace
