/*
 * Checks that a word level's context reports its start arguments as event parameters, exposes the
 * progress it was given and forgets both on Reset. The theme and tutorial contexts run through one
 * typed test, as both view the main progress; the daily context needs a date besides its record
 * and has its own test.
 */
#include "gameplay/common/WordGameplayContexts.h"

#include <gtest/gtest.h>

namespace Client::GameLifecycle::Data {
namespace {

namespace pb = com::orvanta::quintavo;
using Orvanta::Analytics::ParameterValue;

template <class Context>
class WordGameplayContextTest : public ::testing::Test {};

using Contexts = ::testing::Types<MainGameplayContext, TutorialGameplayContext>;
// Each listed type runs the whole typed test as TypeParam.
TYPED_TEST_SUITE(WordGameplayContextTest, Contexts);

TYPED_TEST(WordGameplayContextTest, EventParametersFollowTheStartArgumentsAndResetClearsThem) {
    TypeParam context;
    context.StartArgs.LevelId = 9001;
    context.StartArgs.LevelIndex = 4;
    context.StartArgs.ThemeName = "Weather";
    context.StartArgs.ThemeId = "5021";
    pb::ProgressData progress;
    // The time is written to the record and read back through the context below, which shows that
    // the progress is a view over it.
    progress.mutable_currentlevelprogress()->set_timespent(12);
    context.SetProgress(progress).SetIsInProgress(true);

    auto params = context.LevelProgressionEventParams().BaseParams;
    ASSERT_EQ(params.size(), 4u);
    EXPECT_EQ(params["levelId"], ParameterValue(int64_t{9001}));
    EXPECT_EQ(params["level"], ParameterValue(int32_t{4}));
    EXPECT_EQ(params["themeName"], ParameterValue(std::string("Weather")));
    EXPECT_EQ(params["theme_id"], ParameterValue(std::string("5021")));
    ASSERT_NE(context.LevelProgressData(), nullptr);
    EXPECT_TRUE(context.LevelProgressData()->IsInProgress());
    EXPECT_EQ(context.LevelProgressData()->TimeSpent(), 12);

    // After a reset the four parameters are still reported: numbers fall back to 0 and the texts
    // to the absent value.
    context.Reset();
    params = context.LevelProgressionEventParams().BaseParams;
    EXPECT_EQ(params["levelId"], ParameterValue(int64_t{0}));
    EXPECT_EQ(params["level"], ParameterValue(int32_t{0}));
    EXPECT_EQ(params["themeName"], ParameterValue(std::monostate{}));
    EXPECT_EQ(params["theme_id"], ParameterValue(std::monostate{}));
    EXPECT_EQ(context.LevelProgressData(), nullptr);
    EXPECT_FALSE(context.StartArgs.OpenFrom.has_value());
}

TEST(DailyGameplayContextTest, TheProgressIsTheChosenDatesLevel) {
    pb::DailyProgressData daily;
    DailyGameplayContext context;
    // No progress exists until SetProgress is called, so the pointer is null.
    EXPECT_EQ(context.LevelProgressData(), nullptr);
    context.SetProgress(daily, engine::DateTime(2024, 6, 3, engine::DateTimeKind::Utc));
    ASSERT_NE(context.LevelProgressData(), nullptr);
    EXPECT_FALSE(context.LevelProgressData()->IsInProgress());
    context.Reset();
    EXPECT_EQ(context.LevelProgressData(), nullptr);
}

}  // namespace
}  // namespace Client::GameLifecycle::Data
