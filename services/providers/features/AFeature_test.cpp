/*
 * Checks how features take new values and when they count as on. One table of held and given keys
 * runs against the three group key features, which share their logic; the classes feature, decided
 * by a flag, has a test of its own.
 */
#include "services/providers/features/AFeature.h"

#include <gtest/gtest.h>

#include <memory>

namespace Client::Scripts::DataManger {
namespace {

using Data::FeatureType;
using Key = std::optional<std::string>;

// One change of key. The two expectations are independent: a key can change while the feature
// stays off, and stay the same while it is on.
struct GroupKeyCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Key held;
    Key given;
    bool changed;
    bool enabledAfter;
};

class GroupKeyFeatureTest : public ::testing::TestWithParam<GroupKeyCase> {};

TEST_P(GroupKeyFeatureTest, TakesANewKeyOnlyWhenItDiffers) {
    const GroupKeyCase& c = GetParam();
    // Built afresh for each case, since taking a key changes the feature.
    std::unique_ptr<AGroupKeyFeature> features[] = {std::make_unique<DailyFeature>(c.held),
                                                    std::make_unique<DailyGoalsFeature>(c.held),
                                                    std::make_unique<QuizFeature>(c.held)};
    for (auto& feature : features) {
        EXPECT_EQ(feature->TrySetNewValue(c.given), c.changed);
        // Holds for refused keys as well, because a key is refused only when it equals the held
        // one.
        EXPECT_EQ(feature->GroupKey(), c.given);
        EXPECT_EQ(feature->IsEnabled(), c.enabledAfter);
    }
}

// AbsentToEmpty shows the finest distinction: an absent key and "" compare unequal, so the change
// is reported, yet an empty key leaves the feature off.
INSTANTIATE_TEST_SUITE_P(Keys, GroupKeyFeatureTest,
                         ::testing::Values(GroupKeyCase{"EmptyAgain", "", "", false, false},
                                           GroupKeyCase{"SameKey", "a", "a", false, true},
                                           GroupKeyCase{"OtherKey", "a", "b", true, true},
                                           GroupKeyCase{"AbsentToEmpty", std::nullopt, "", true, false},
                                           GroupKeyCase{"EmptyToAbsent", "", std::nullopt, true, false},
                                           GroupKeyCase{"AbsentAgain", std::nullopt, std::nullopt, false,
                                                        false},
                                           GroupKeyCase{"CaseMatters", "group", "Group", true, true},
                                           GroupKeyCase{"SwitchedOff", "a", "", true, false},
                                           GroupKeyCase{"SwitchedOn", std::nullopt, "a", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FeatureTest, EachFeatureNamesItsType) {
    EXPECT_EQ(DailyFeature("k").FeatureType(), FeatureType::Daily);
    EXPECT_EQ(DailyGoalsFeature("k").FeatureType(), FeatureType::DailyGoals);
    EXPECT_EQ(QuizFeature("k").FeatureType(), FeatureType::Quiz);
    EXPECT_EQ(ClassesFeature(true).FeatureType(), FeatureType::Classes);
}

TEST(FeatureTest, ClassesFollowTheirFlag) {
    ClassesFeature classes(true);
    // The flag is already true, so the call reports no change.
    EXPECT_FALSE(classes.TrySetNewValue(true));
    EXPECT_TRUE(classes.IsEnabled());
    EXPECT_TRUE(classes.TrySetNewValue(false));
    EXPECT_FALSE(classes.IsEnabled());
    // Nothing in this feature sets the inherited key, so it stays absent whatever the flag is.
    EXPECT_FALSE(classes.GroupKey().has_value());
}

}  // namespace
}  // namespace Client::Scripts::DataManger
