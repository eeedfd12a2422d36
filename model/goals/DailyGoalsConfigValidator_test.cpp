/*
 * Runs the validator over a table of small configurations, each breaking a rule or none, and
 * compares the exact message. ConfigBuilder assembles the configuration, RuleCase pairs it with
 * the expected text, and one parameterized test checks the result, the message and that the input
 * is unchanged. Several rows break two rules at once to pin down which one is reported.
 */
#include "model/goals/DailyGoalsConfigValidator.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

namespace pb = com::orvanta::quintavo;
using pb::DailyGoalsConfigValidator;

// Each call appends and returns the builder itself, so calls can be chained on a temporary;
// RuleCase then copies the builder before that temporary ends.
class ConfigBuilder {
  public:
    ConfigBuilder& Set(std::initializer_list<int> types) {
        // Added before the loop, so Set({}) still leaves an empty set in the configuration, as the
        // EmptySet row needs.
        auto* set = _config.add_goals();
        for (const int type : types) {
            // Taking int and casting lets a row use a number outside the enumeration, such as 42;
            // proto3 enum fields keep such values.
            set->add_gtypes(static_cast<pb::GoalType>(type));
        }
        return *this;
    }
    ConfigBuilder& Metric(int type, std::initializer_list<int> thresholds) {
        auto* metric = _config.add_metrics();
        metric->set_type(static_cast<pb::GoalType>(type));
        for (const int threshold : thresholds) {
            metric->add_thresholds(threshold);
        }
        return *this;
    }
    const pb::DailyGoalsConfig& Config() const { return _config; }

  private:
    pb::DailyGoalsConfig _config;
};

struct RuleCase {
    const char* name;
    ConfigBuilder config;
    std::string error;  // empty: valid
};

void PrintTo(const RuleCase& c, std::ostream* out) {
    *out << c.name;
}

class DailyGoalsConfigRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(DailyGoalsConfigRules, GiveTheFirstFailedRuleMessage) {
    const auto& c = GetParam();
    const pb::DailyGoalsConfig before = c.config.Config();
    // Starts out non-empty so that a valid configuration passes only if Validate clears the text.
    std::string error = "left over from an earlier call";
    // An empty expected message means the configuration is valid, so the same field gives the
    // expected result.
    EXPECT_EQ(DailyGoalsConfigValidator::Validate(&c.config.Config(), error), c.error.empty());
    EXPECT_EQ(error, c.error);
    EXPECT_EQ(c.config.Config().SerializeAsString(), before.SerializeAsString());
}

// Plain int copies of the enumerators, matching the builder's parameters and keeping the rows
// short.
const int words = pb::words_solved;
const int hints = pb::hints_used;
const int basic = pb::basic_levels;

// Row names become test name suffixes, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Validate, DailyGoalsConfigRules,
    ::testing::Values(
        RuleCase{"NoSets", ConfigBuilder().Metric(words, {1, 2, 3}), "Goals list is empty."},
        RuleCase{"NoMetricsCheckedBeforeQuizInSets", ConfigBuilder().Set({pb::quiz_solved}),
                 "Metrics list is empty."},
        RuleCase{"EmptySet", ConfigBuilder().Set({words}).Set({}).Metric(words, {1, 2, 3}),
                 "One of goals sets is empty."},
        RuleCase{"QuizInASet", ConfigBuilder().Set({words, pb::quiz_solved}).Metric(words, {1, 2, 3}),
                 "QuizSolved must not be present in config goals."},
        RuleCase{"DuplicateMetric",
                 ConfigBuilder().Set({hints}).Metric(hints, {1, 2, 3}).Metric(hints, {4, 5, 6}),
                 "Duplicate metric for goal type HintsUsed."},
        RuleCase{"ShortThresholdsOfTheFirstDuplicateFailFirst",
                 ConfigBuilder().Set({hints}).Metric(hints, {1, 2}).Metric(hints, {4, 5, 6}),
                 "Metric HintsUsed does not contain thresholds for all complexity levels."},
        RuleCase{"TwoThresholds", ConfigBuilder().Set({words}).Metric(words, {5, 10}),
                 "Metric WordsSolved does not contain thresholds for all complexity levels."},
        RuleCase{"NegativeThreshold", ConfigBuilder().Set({words}).Metric(words, {5, -1, 10}),
                 "Metric WordsSolved contains negative threshold."},
        RuleCase{"MissingMetricNamesTheFirstUncoveredType",
                 ConfigBuilder().Set({words, hints}).Set({basic}).Metric(words, {5, 10, 15}),
                 "Metric for goal type HintsUsed is missing."},
        RuleCase{"TypeOutsideTheEnumerationIsNamedByNumber",
                 ConfigBuilder().Set({words, 42}).Metric(words, {1, 2, 3}),
                 "Metric for goal type 42 is missing."},
        RuleCase{"ZerosExtraThresholdsRepeatsAndUnusedMetricsPass",
                 ConfigBuilder().Set({words, words}).Metric(words, {0, 0, 0, 7}).Metric(hints, {1, 2, 3}),
                 ""}),
    [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the table because a RuleCase always holds a configuration and cannot express
// null.
TEST(DailyGoalsConfigValidator, AnAbsentConfigFails) {
    std::string error;
    EXPECT_FALSE(DailyGoalsConfigValidator::Validate(nullptr, error));
    EXPECT_EQ(error, "Config is null.");
}

}  // namespace
