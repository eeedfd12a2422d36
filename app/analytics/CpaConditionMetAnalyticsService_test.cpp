#include "app/analytics/CpaConditionMetAnalyticsService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/analytics/testing/RemoteConfigFixture.h"
#include "data/providers/DM.h"
#include "data/providers/FileProvider.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/time/TimestampConversion.h"
#include "platform/analytics/AnalyticsEventRecorder.h"
#include "platform/remoteconfig/RemoteConfigManager.h"
#include "sdks/firebase/RemoteConfigControl.h"

namespace Client::Analytics {
namespace {

using Orvanta::Analytics::AnalyticPlatforms;
using Orvanta::Analytics::AnalyticsEventRecorder;
using Orvanta::Analytics::ParameterValue;
using Config = CpaConditionMetAnalyticsService::CpaConfig;
using Orvanta::RemoteConfig::RemoteConfigManager;
using namespace std::chrono_literals;

constexpr const char* DEFAULTS = R"({"count_active_day": 4,"count_active_game_start":2})";

// Each run starts the service as the start-up does, over the lasting data folder and the manual wall clock
// (2026-01-01 10:00 UTC at first).
class CpaConditionMetAnalyticsServiceTest : public testing::RemoteConfigFixture {
  protected:
    CpaConditionMetAnalyticsServiceTest() { Start(); }

    void Start(const std::string& remote = DEFAULTS) {
        Orvanta::Core::DataManager::DM::Initialize();
        StartRemoteConfig("cpaConditionMet", remote);
        service = std::make_shared<CpaConditionMetAnalyticsService>();
        Load();
    }
    void Load() {
        auto loading = service->LoadAsync();
        StepUntil([&] { return loading.IsCompleted(); });
    }
    // The next run, `hours` later.
    void RestartAfter(std::chrono::hours hours, const std::string& remote = DEFAULTS) {
        clock->Advance(hours);
        service.reset();
        Restart();
        Start(remote);
    }
    void Levels(int count) {
        for (int level = 0; level < count; ++level)
            service->LevelCompleted();
        Steps(5);
        // The counters are written on a worker.
        StepUntil([] { return !Orvanta::Core::DataManager::Provider::FileProvider::WritingMessages(); });
    }
    static std::vector<Orvanta::Analytics::AnalyticsEvent> CpaEvents() {
        std::vector<Orvanta::Analytics::AnalyticsEvent> events;
        for (const auto& event : AnalyticsEventRecorder::Events())
            if (event.Name == "cpa_condition_met")
                events.push_back(event);
        return events;
    }
    // The counted dates as "yyyy-mm-dd" texts.
    std::vector<std::string> Dates() const {
        std::vector<std::string> dates;
        for (const auto& date : service->Data().completeddates())
            dates.push_back(engine::FromTimestamp(date).ToString("yyyy-MM-dd"));
        return dates;
    }
    // The service's new value fetched and activated.
    void Fetch(const std::string& value) {
        sdks::firebase::RemoteConfigControl::Current().SetServiceValues({{"cpaConditionMet", value}});
        bool fetched = false;
        const auto handler = RemoteConfigManager::OnFetchComplete().Add([&](bool) { fetched = true; });
        RemoteConfigManager::FetchRemote();
        StepUntil([&] { return fetched; });
        RemoteConfigManager::OnFetchComplete().Remove(handler);
    }
    std::string SavedFile() const {
        return engine::io::ReadAllText(CpaConditionMetAnalyticsService::FilePath());
    }

    std::shared_ptr<CpaConditionMetAnalyticsService> service;
};

TEST_F(CpaConditionMetAnalyticsServiceTest, FourActiveDaysInARowSendTheEventOnceAndThenNothingIsWritten) {
    for (int day = 0; day < 3; ++day) {
        Levels(2);
        RestartAfter(24h);
    }
    Levels(1);
    EXPECT_TRUE(CpaEvents().empty());
    Levels(1);
    ASSERT_EQ(CpaEvents().size(), 1u);
    EXPECT_EQ(CpaEvents()[0].Platforms, AnalyticPlatforms::Firebase | AnalyticPlatforms::Adjust);
    EXPECT_EQ(CpaEvents()[0].Parameters.at("count_active_day"), ParameterValue{4});
    EXPECT_EQ(CpaEvents()[0].Parameters.at("count_active_game_start"), ParameterValue{2});
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2026-01-01", "2026-01-02", "2026-01-03", "2026-01-04"}));

    const std::string saved = SavedFile();
    Levels(3);
    RestartAfter(24h);
    EXPECT_TRUE(service->IsCompleted());
    Levels(5);
    EXPECT_TRUE(CpaEvents().empty());
    EXPECT_EQ(SavedFile(), saved);
}

TEST_F(CpaConditionMetAnalyticsServiceTest, ADayWithoutEnoughLevelsBreaksTheRunAtTheNextLoading) {
    Levels(2);
    RestartAfter(24h);
    Levels(2);
    RestartAfter(24h);
    Levels(1);  // not enough on the third day
    RestartAfter(24h);
    EXPECT_TRUE(Dates().empty());
    EXPECT_EQ(service->Data().todaycompletedlevelscount(), 0);

    for (int day = 0; day < 3; ++day) {
        Levels(2);
        RestartAfter(24h);
    }
    Levels(2);
    EXPECT_EQ(CpaEvents().size(), 1u);
}

// The count belongs to the day the session began until the next loading; a date reached after midnight is the
// new day's, and a day already counted is never counted again.
TEST_F(CpaConditionMetAnalyticsServiceTest, ASessionAcrossMidnightCountsEachDayOnce) {
    clock->Advance(13h + 30min);  // 23:30 on the first day
    Levels(1);
    clock->Advance(1h);
    Levels(1);
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2026-01-02"}));
    Levels(3);
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2026-01-02"}));

    // A new session's loading on the second day starts that day's own count.
    Load();
    EXPECT_EQ(service->Data().todaycompletedlevelscount(), 0);
}

// Without counted dates a new day only moves the current date: one level on one day and one on the next make
// the second day the first counted one.
TEST_F(CpaConditionMetAnalyticsServiceTest, ANewDayWithoutCountedDatesKeepsTheCountAndWritesNothing) {
    Levels(1);
    const std::string saved = SavedFile();
    RestartAfter(24h);
    EXPECT_EQ(SavedFile(), saved);
    EXPECT_EQ(service->Data().todaycompletedlevelscount(), 1);

    Levels(1);
    EXPECT_EQ(Dates(), (std::vector<std::string>{"2026-01-02"}));
}

// Lowering a threshold below what was already passed still counts: a day reached or passed is counted once,
// and the event goes out once enough days are collected.
TEST_F(CpaConditionMetAnalyticsServiceTest, ThresholdsLoweredBelowWhatWasPassedAreStillMet) {
    RestartAfter(0h, R"({"count_active_day": 4,"count_active_game_start":5})");
    Levels(3);
    EXPECT_TRUE(Dates().empty());
    RestartAfter(0h, R"({"count_active_day": 4,"count_active_game_start":2})");
    Levels(1);
    Levels(1);
    EXPECT_EQ(Dates().size(), 1u);

    for (int day = 0; day < 2; ++day) {
        RestartAfter(24h);
        Levels(2);
    }
    EXPECT_EQ(Dates().size(), 3u);
    EXPECT_TRUE(CpaEvents().empty());
    RestartAfter(0h, R"({"count_active_day": 2,"count_active_game_start":2})");
    Levels(1);
    ASSERT_EQ(CpaEvents().size(), 1u);
    EXPECT_EQ(CpaEvents()[0].Parameters.at("count_active_day"), ParameterValue{2});
}

TEST_F(CpaConditionMetAnalyticsServiceTest, TheRemoteTextGivesTheThresholdsOrTheDefaults) {
    struct Case {
        std::string raw;
        Config config;
    };
    const Case cases[] = {
        {"", {4, 2}},
        {" \n\t", {4, 2}},
        {"not json", {4, 2}},
        {"[1, 2]", {4, 2}},
        {"7", {4, 2}},
        {R"({"count_active_day": "three"})", {4, 2}},
        {R"({"count_active_day": 6})", {6, 2}},
        {R"({"count_active_day": 3, "count_active_game_start": 1})", {3, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CpaConditionMetAnalyticsService::ParseConfig(c.raw), c.config) << c.raw;
}

TEST_F(CpaConditionMetAnalyticsServiceTest, AFetchReadsTheThresholdsAgainUntilTheEventIsSent) {
    Fetch(R"({"count_active_day": 1,"count_active_game_start":3})");
    service->FetchAndReloadIfChanged(false);
    EXPECT_EQ(service->Config(), (Config{4, 2})) << "a failed fetch";
    service->FetchAndReloadIfChanged(true);
    EXPECT_EQ(service->Config(), (Config{1, 3}));

    Levels(3);
    EXPECT_EQ(CpaEvents().size(), 1u);
    Fetch("{}");
    service->FetchAndReloadIfChanged(true);
    EXPECT_EQ(service->Config(), (Config{1, 3})) << "inert once sent";
}

TEST_F(CpaConditionMetAnalyticsServiceTest, AnUnreadableCounterFileCountsAsEmptyWithTheErrorLogged) {
    Levels(2);
    engine::io::WriteAllText(CpaConditionMetAnalyticsService::FilePath(), "\xff\xff\xff not a message");
    engine::io::WriteAllText(CpaConditionMetAnalyticsService::FilePath() + ".tmp", "\xff\xff\xff");
    engine::ScopedLogCapture log;
    RestartAfter(1h);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cpa_condition_met_data.bin"));
    EXPECT_TRUE(Dates().empty());
    Levels(2);
    EXPECT_EQ(Dates().size(), 1u);
}

}  // namespace
}  // namespace Client::Analytics
