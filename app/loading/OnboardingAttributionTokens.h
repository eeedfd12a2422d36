#pragma once

#include <map>
#include <string>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Client::Loading {

// The attribution service's event tokens of the onboarding milestones, by completed-level count (as text),
// one table per store. They belong to the game's attribution account, so the build supplies them through the
// packaged settings asset "OnboardingAttributionTokens"; a count without a token sends an empty one.
struct OnboardingAttributionTokens {
    std::map<std::string, std::string> GooglePlay;
    std::map<std::string, std::string> Ios;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"GooglePlay", &OnboardingAttributionTokens::GooglePlay},
                          engine::json::Field{"Ios", &OnboardingAttributionTokens::Ios}};
    }
};

}  // namespace Client::Loading
