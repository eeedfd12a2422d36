/*
 * Checks how sources become rows: which are kept, in what order, and with what colour, texts and
 * counts. The sources are fakes with fixed numbers, and the installed translator returns each key
 * in brackets, so the expected texts name the keys themselves and need no language table. Only
 * Rows is exercised; no window is opened.
 */
#include "services/statistics/StatisticsDataService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/tools/KeyTranslation.h"
#include "engine/log/Log.h"

namespace Client::Scripts::DataManger::Services {
namespace {

class Source final : public IDataStatistics {
  public:
    Source(std::string key, std::int32_t levels, std::int32_t quests)
        : _key(std::move(key)), _levels(levels), _quests(quests) {}
    bool IsEnable() const override { return enabled; }
    std::string Key() const override { return _key; }
    std::int32_t QuantityCompletedLevels() const override { return _levels; }
    std::int32_t QuantityCompletedQuests() const override { return _quests; }
    // Public, so that a test can switch a mode off after the source has been made.
    bool enabled = true;

  private:
    std::string _key;
    std::int32_t _levels;
    std::int32_t _quests;
};

// Gives every key back in brackets.
class Bracketed final : public Orvanta::Core::Tools::IKeyTranslator {
  public:
    std::string TranslateKey(std::string_view key, bool) override { return "[" + std::string(key) + "]"; }
};

class StatisticsDataServiceTest : public ::testing::Test {
  protected:
    // Builds a new service from the current members at each call, so a source replaced by a test
    // is picked up. The manager and the analytics may be null because Rows uses neither.
    StatisticsDataService Service() const {
        return StatisticsDataService(nullptr, {themes, daily, quizzes}, nullptr);
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const auto& row : Service().Rows())
            titles.push_back(row.Title);
        return titles;
    }

    Bracketed translator;
    // Declared after the translator it refers to, and so destroyed before it.
    Orvanta::Core::Tools::ScopedKeyTranslator installed{translator};
    std::shared_ptr<Source> themes = std::make_shared<Source>("basic", 0, 0);
    std::shared_ptr<Source> daily = std::make_shared<Source>("daily", 4, 20);
    std::shared_ptr<Source> quizzes = std::make_shared<Source>("quizzes", 2, 13);
};

TEST_F(StatisticsDataServiceTest, TheRowsKeepTheSourcesOrderAndLeaveOutTheModesThatAreOff) {
    struct Case {
        bool daily;
        bool quizzes;
        std::vector<std::string> titles;
    };
    // The four combinations of the two switches. The basic source stays on throughout, and the
    // remaining titles must keep their order when the middle one drops out.
    const Case cases[] = {
        {true, true, {"[basic_levels]", "[daily_levels]", "[quizzes]"}},
        {false, true, {"[basic_levels]", "[quizzes]"}},
        {true, false, {"[basic_levels]", "[daily_levels]"}},
        {false, false, {"[basic_levels]"}},
    };
    for (const Case& test : cases) {
        daily->enabled = test.daily;
        quizzes->enabled = test.quizzes;
        EXPECT_EQ(Titles(), test.titles) << "daily " << test.daily << ", quizzes " << test.quizzes;
    }
}

TEST_F(StatisticsDataServiceTest, EachRowHasItsModesColourTextsAndCounts) {
    const auto rows = Service().Rows();
    // Stops the test on a wrong count, since the lines below index the rows.
    ASSERT_EQ(rows.size(), 3u);
    // The rows follow the order given to the service: basic, daily, quizzes.
    EXPECT_EQ(rows[0].Color, engine::Color::FromBytes(49, 143, 217));
    EXPECT_EQ(rows[0].CompletedText, "[completed_levels]");
    EXPECT_EQ(rows[0].SolvedText, "[solved_words]");
    // A source that is on gets its row even with nothing completed; zero totals do not hide it.
    EXPECT_EQ(rows[0].CompletedCounter, 0) << "a new player's themes row shows 0 and 0";
    EXPECT_EQ(rows[1].Color, engine::Color::FromBytes(6, 199, 48));
    // 20 is the second number of the daily source, its quests; the first, 4, is its levels.
    EXPECT_EQ(rows[1].SolvedCounter, 20);
    EXPECT_EQ(rows[2].Color, engine::Color::FromBytes(67, 216, 171));
    EXPECT_EQ(rows[2].CompletedText, "[completed_quizzes]");
    EXPECT_EQ(rows[2].SolvedText, "[answered_quesions]");
    EXPECT_EQ(rows[2].CompletedCounter, 2);
    EXPECT_EQ(rows[2].SolvedCounter, 13);
}

TEST_F(StatisticsDataServiceTest, ASourceOfAnUnknownModeIsLoggedAndLeftOut) {
    engine::ScopedLogCapture log;
    // Takes the place of the daily source between the other two, so the rows around it must
    // survive the skip.
    daily = std::make_shared<Source>("books", 1, 1);
    EXPECT_EQ(Titles(), (std::vector<std::string>{"[basic_levels]", "[quizzes]"}));
    EXPECT_TRUE(log->Contains("\"books\""));
}

}  // namespace
}  // namespace Client::Scripts::DataManger::Services
