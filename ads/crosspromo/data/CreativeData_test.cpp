/*
 * Checks the parsing of creatives, the button colour and the stored preferences, using the App
 * that the fixture provides.
 */
#include "ads/crosspromo/data/CreativeData.h"

#include <gtest/gtest.h>

#include "ads/crosspromo/data/AppSchemesData.h"
#include "ads/crosspromo/data/PlayerPrefsData.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::CrossPromo {
namespace {

using CrossPromoDataTest = engine::testing::AppFixture;

TEST_F(CrossPromoDataTest, TheCampaignIsThisGamesSchemeElseItsIdElseTheProductName) {
    const std::string json = R"({"creatives": [{"key": 5, "type": 2, "link": "x/{campaign}"}]})";
    struct Case {
        AppSchemeData current;
        std::string campaign;
    };
    // One case for each step of the choice: scheme, then id, then product name. The link must
    // carry the same name as the campaign.
    for (const Case& c : {Case{{"b", "scheme", "id"}, "scheme"}, Case{{"b", "", "id"}, "id"},
                          Case{{"b", "", ""}, app->ProductName()}}) {
        const auto list = CreativeDataList::Parse(json, c.current);
        ASSERT_TRUE(list);
        EXPECT_EQ(list->VideoCreatives.at(0).Campaign, c.campaign);
        EXPECT_EQ(list->VideoCreatives.at(0).Link, "x/" + c.campaign);
    }
    // An empty document gives no list at all, unlike unreadable text, which gives an empty one.
    EXPECT_FALSE(CreativeDataList::Parse("", {}));
}

TEST_F(CrossPromoDataTest, TheInstallButtonColourTakesAHashAndFallsBackToWhite) {
    struct Case {
        std::string stored;
        engine::Color color;
        std::string kept;
    };
    // The eight-digit form carries alpha last: hex 80 is 128, so 128 / 255. "purple" gets its
    // hash, still fails to parse and turns white, yet keeps the hash.
    for (const Case& c :
         {Case{"FF0000", {1, 0, 0, 1}, "#FF0000"}, Case{"#00FF0080", {0, 1, 0, 128 / 255.0f}, "#00FF0080"},
          Case{"", engine::Color::White(), ""}, Case{"purple", engine::Color::White(), "#purple"}}) {
        SCOPED_TRACE(c.stored);
        CreativeData creative;
        creative._installButtonColorString = c.stored;
        EXPECT_EQ(creative.GetInstallButtonColor(), c.color);
        EXPECT_EQ(creative._installButtonColorString, c.kept);
    }
}

TEST_F(CrossPromoDataTest, PreferenceRules) {
    // Storing 0 leaves the entry open, 2.5 closes it, and 7 is then ignored.
    PlayerPrefsData::SetFirstEcpm(0);
    PlayerPrefsData::SetFirstEcpm(2.5f);
    PlayerPrefsData::SetFirstEcpm(7);
    EXPECT_EQ(PlayerPrefsData::FirstEcpm(), 2.5f);

    EXPECT_FALSE(PlayerPrefsData::VideoCreativesImpressionCounters());
    // The second key does not fit 32 bits, so it shows that keys survive the round trip at full
    // width.
    PlayerPrefsData::SetVideoCreativesImpressionCounters({{11, 2}, {9000000000, 1}});
    EXPECT_EQ(engine::PlayerPrefs::GetString("ov.cp.vcic"), R"({"11":2,"9000000000":1})");
    EXPECT_EQ(PlayerPrefsData::VideoCreativesImpressionCounters(),
              (PlayerPrefsData::Counters{{11, 2}, {9000000000, 1}}));
    // Broken text must give an empty map, not none.
    engine::PlayerPrefs::SetString("ov.cp.vcic", "{broken");
    EXPECT_EQ(PlayerPrefsData::VideoCreativesImpressionCounters(), PlayerPrefsData::Counters{});
}

}  // namespace
}  // namespace Orvanta::CrossPromo
