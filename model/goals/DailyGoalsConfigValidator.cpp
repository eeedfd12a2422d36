/*
 * Validates a daily goals configuration in three passes, after the checks for null and empty
 * lists. The first pass collects the goal types the sets use, the second the types that have a
 * metric, and the last requires the former to be contained in the latter. Because each pass
 * returns at its first failure, moving a check changes which message a configuration with several
 * faults gets.
 */
#include "model/goals/DailyGoalsConfigValidator.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "model/EnumMemberName.h"

namespace com::orvanta::quintavo {

namespace {

// Returns false so that a caller can store the message and leave in one statement.
bool Fail(std::string& error, std::string message) {
    error = std::move(message);
    return false;
}

bool Contains(const std::vector<int>& values, int value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

std::string Name(int goalType) {
    return MemberName(static_cast<GoalType>(goalType));
}

}  // namespace

bool DailyGoalsConfigValidator::Validate(const DailyGoalsConfig* config, std::string& error) {
    error.clear();
    if (config == nullptr) {
        return Fail(error, "Config is null.");
    }
    if (config->goals_size() == 0) {
        return Fail(error, "Goals list is empty.");
    }
    if (config->metrics_size() == 0) {
        return Fail(error, "Metrics list is empty.");
    }

    // Every used goal type, in order of first appearance over the sets.
    std::vector<int> usedTypes;
    for (const Goals& set : config->goals()) {
        if (set.gtypes_size() == 0) {
            return Fail(error, "One of goals sets is empty.");
        }
        for (const int type : set.gtypes()) {
            // Rejected here, so this type never reaches the search for missing metrics.
            if (type == quiz_solved) {
                return Fail(error, "QuizSolved must not be present in config goals.");
            }
            if (!Contains(usedTypes, type)) {
                usedTypes.push_back(type);
            }
        }
    }

    // A repeated message field holds no null entries, so every metric is present.
    std::vector<int> metricTypes;
    for (const Difficulties& metric : config->metrics()) {
        if (Contains(metricTypes, metric.type())) {
            return Fail(error, "Duplicate metric for goal type " + Name(metric.type()) + ".");
        }
        metricTypes.push_back(metric.type());
        // The generated size is the highest enum value plus one, here 3 for easy, medium and hard.
        // Two thresholds fail; four pass.
        if (metric.thresholds_size() < GoalComplexityType_ARRAYSIZE) {
            return Fail(error, "Metric " + Name(metric.type()) +
                                   " does not contain thresholds for all complexity levels.");
        }
        if (std::any_of(metric.thresholds().begin(), metric.thresholds().end(),
                        [](int t) { return t < 0; })) {
            return Fail(error, "Metric " + Name(metric.type()) + " contains negative threshold.");
        }
    }

    // Keeps the order of first use: sets {words, hints} and {basic} with a metric for words alone
    // report hints. Metrics no set uses are accepted.
    for (const int type : usedTypes) {
        if (!Contains(metricTypes, type)) {
            return Fail(error, "Metric for goal type " + Name(type) + " is missing.");
        }
    }
    return true;
}

}  // namespace com::orvanta::quintavo
