#include "sdks/common/AnalyticsJournal.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/json/Json.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "sdks/adjust/Adjust.h"
#include "sdks/adjust/AdjustControl.h"
#include "sdks/engineanalytics/EngineAnalytics.h"
#include "sdks/engineanalytics/EngineAnalyticsControl.h"
#include "sdks/facebook/Facebook.h"
#include "sdks/facebook/FacebookControl.h"
#include "sdks/firebase/FirebaseAnalytics.h"
#include "sdks/firebase/FirebaseAnalyticsControl.h"

namespace sdks {
namespace {

class AnalyticsJournalTest : public engine::testing::AppFixture {
  protected:
    // Parses every line as a document of its own, which holds the journal to one complete JSON
    // object a line. A journal that was never written reads as an empty list.
    std::vector<engine::json::Document> Lines() const {
        std::vector<engine::json::Document> lines;
        if (!std::filesystem::exists(AnalyticsJournal::Path()))
            return lines;
        std::istringstream text(engine::io::ReadAllText(AnalyticsJournal::Path()));
        for (std::string line; std::getline(text, line);)
            lines.push_back(engine::json::Parse(line));
        return lines;
    }
};

TEST_F(AnalyticsJournalTest, EachLineHoldsThePlatformTheNameAndTheTypedParametersInOrder) {
    // One step gives the frame number 1 and the time 16 ms after the start of 2026 that are
    // expected below.
    Step();
    AnalyticsJournal::Append("Firebase", "device_info",
                             {{"model", std::string("Test Phone")},
                              {"width", std::int32_t{1080}},
                              {"free", std::int64_t{1} << 40},
                              {"dpi", 420.1f},
                              {"revenue", 0.25},
                              {"low", true},
                              {"none", std::monostate{}},
                              {"said", std::string("\"hi\"\\\n\x01é")}});

    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["platform"], "Firebase");
    EXPECT_EQ(lines[0]["name"], "device_info");
    EXPECT_EQ(lines[0]["frame"], 1);
    EXPECT_EQ(lines[0]["time"], "2026-01-01T00:00:00.016Z");
    // The values are chosen for their edges: 2 to the power 40 does not fit in an int32, 420.1
    // would not match had the float been widened to a double, and the last string mixes a quote, a
    // backslash, two control characters and a UTF-8 letter.
    EXPECT_EQ(lines[0]["parameters"], engine::json::Parse(R"([
        {"name": "model", "type": "string", "value": "Test Phone"},
        {"name": "width", "type": "int32", "value": 1080},
        {"name": "free", "type": "int64", "value": 1099511627776},
        {"name": "dpi", "type": "float", "value": 420.1},
        {"name": "revenue", "type": "double", "value": 0.25},
        {"name": "low", "type": "bool", "value": true},
        {"name": "none", "type": "null", "value": null},
        {"name": "said", "type": "string", "value": "\"hi\"\\\n\u0001é"}])"));
}

// What each stand-in accepts is journalled, and only that: Firebase with collection off and Facebook before
// its start drop their events; the engine's analytics accepts events it still holds back. Adjust's event
// tokens stay out of the file.
TEST_F(AnalyticsJournalTest, EveryStandInJournalsWhatItAcceptsWithoutTheAttributionTokens) {
    firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(false);
    firebase::FirebaseAnalytics::LogEvent("dropped");
    firebase::FirebaseAnalytics::SetAnalyticsCollectionEnabled(true);
    firebase::FirebaseAnalytics::LogEvent("game_start", {{"level", std::int64_t{3}}});
    facebook::Facebook::LogAppEvent("too_early", std::nullopt, {});
    // The start-up answer is scripted to arrive at once, so Facebook accepts the next event
    // without the test stepping a frame.
    facebook::FacebookControl::Current().Init().Succeed(Timing::AtOnce());
    facebook::Facebook::Init({});
    facebook::Facebook::LogAppEvent("fb_event", std::nullopt, {{"mode", std::string("daily")}});
    engineanalytics::EngineAnalytics::CustomEvent("held", {});
    adjust::AdjustConfig config;
    // Both tokens contain the word "secret", so the single search of the file's text below covers
    // them both.
    config.appToken = "app-token-secret";
    adjust::Adjust::InitSdk(std::move(config));
    adjust::Adjust::TrackEvent({"event-token-secret", {{"currency", "USD"}}, {{"level", "3"}}});
    adjust::Adjust::TrackAdRevenue({"applovin_max_sdk", 0.5, "USD", "net", "unit", "place", {}});

    std::vector<std::string> names;
    for (const auto& line : Lines())
        names.push_back(line["platform"].get<std::string>() + ":" + line["name"].get<std::string>());
    EXPECT_EQ(names, (std::vector<std::string>{"Firebase:game_start", "Facebook:fb_event", "Engine:held",
                                               "Adjust:event", "Adjust:ad_revenue"}));
    const std::string text = engine::io::ReadAllText(AnalyticsJournal::Path());
    EXPECT_EQ(text.find("secret"), std::string::npos);
    EXPECT_NE(text.find(R"({"name":"currency","type":"string","value":"USD"})"), std::string::npos);
    // The controls keep their own lists.
    EXPECT_EQ(firebase::FirebaseAnalyticsControl::Current().Events().size(), 1u);
    // Adjust wrote two lines to the journal, but its control counts only the tracked event here,
    // not the ad revenue.
    EXPECT_EQ(adjust::AdjustControl::Current().Events().size(), 1u);
}

TEST_F(AnalyticsJournalTest, AnUnwritableJournalIsLoggedOnceAndTheEventsStillReachTheControl) {
    // Opening a folder as a file fails, which takes Append down its failure path.
    std::filesystem::create_directory(AnalyticsJournal::Path());  // a folder where the file should be
    // The capture has to start before the first event, since that event is the one that logs the
    // warning.
    engine::ScopedLogCapture log;
    firebase::FirebaseAnalytics::LogEvent("first");
    firebase::FirebaseAnalytics::LogEvent("second");

    EXPECT_EQ(log->Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Warning, "analytics journal"));
    // Both events are recorded although neither could be journalled.
    EXPECT_EQ(firebase::FirebaseAnalyticsControl::Current().Events().size(), 2u);
}

}  // namespace
}  // namespace sdks
