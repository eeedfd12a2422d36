#include "core/tools/MyJSON.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace Orvanta::Core::Tools {
namespace {

struct Reward {
    std::string Kind;
    int Amount = 0;
    bool operator==(const Reward&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Kind", &Reward::Kind},
                          engine::json::Field{"Amount", &Reward::Amount}};
    }
};

struct Offer {
    std::string Id;
    double Price = 0;
    std::vector<Reward> Rewards;
    std::map<std::string, int> Limits;
    bool operator==(const Offer&) const = default;
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Id", &Offer::Id}, engine::json::Field{"Price", &Offer::Price},
                          engine::json::Field{"Rewards", &Offer::Rewards},
                          engine::json::Field{"Limits", &Offer::Limits}};
    }
};

TEST(MyJsonTest, DeserializeOfSerializeGivesAnEqualRecord) {
    const Offer offer{"starter \"pack\" ü", 1.99, {{"coins", 500}, {"lives", 3}}, {{"daily", 1}}};
    const std::string json = MyJSON::Serialize(offer);
    EXPECT_EQ(json.find("{\"Id\":"), 0u);
    EXPECT_EQ(MyJSON::Deserialize<Offer>(json), offer);
}

TEST(MyJsonTest, PassesTheJsonLayersErrorsOn) {
    EXPECT_THROW(MyJSON::Deserialize<Offer>("{\"Id\":"), engine::json::JsonError);
    EXPECT_THROW(MyJSON::Deserialize<Offer>(R"({"Price":"free"})"), engine::json::JsonError);
}

}  // namespace
}  // namespace Orvanta::Core::Tools
