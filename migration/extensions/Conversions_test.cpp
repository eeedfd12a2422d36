/*
 * Takes sample documents through the whole path of write, read and convert, then compares the
 * typed result with the sample or with literal values. The parameterized suite repeats the theme,
 * daily, leaderboard and goals checks for each entry of BothForms, and GetParam() tells the writer
 * which form to produce. The remaining tests use short JSON texts or plain samples to reach
 * defaults, absent input, level order and failures. Failure tests check the document, member and
 * value held by MigrationError, so a change to how converters report a location shows up here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "migration/converters/MigrationError.h"
#include "migration/extensions/JsonExtensions.h"
#include "migration/extensions/ReactJsonExtensions.h"
#include "migration/fixtures/ProgressSamples.h"
#include "migration/fixtures/ReadDocument.h"
#include "migration/fixtures/ThemeSamples.h"

namespace Client::Scripts::React::Extensions {
namespace {

namespace pb = com::orvanta::quintavo;
using namespace Testing;
using Models::PersistFiles::PersistGoals;
using Models::PersistFiles::PersistLeaderBoard;
using Models::PersistFiles::PersistThemes;
using Models::PersistFiles::PersistThemesDaily;
using ::testing::ElementsAre;

// Holds no state; the parameter only goes to the Write functions, so the same expectations must
// hold for each stored form.
class ConversionsTest : public ::testing::TestWithParam<LegacyForm> {};

TEST_P(ConversionsTest, TheThemeDocumentsBecomeTheirTypedStates) {
    const ThemesSample sample;
    const auto themes = ReactJsonExtensions::ToReactThemes(
        ReadDocument<PersistThemes>(WritePersistThemes(sample, GetParam())));
    // This has to be an ASSERT because the next line dereferences Theme, and an EXPECT would carry
    // on with an absent value.
    ASSERT_TRUE(themes.Theme);
    EXPECT_EQ(themes.Theme->Name, "Sky");
    EXPECT_EQ(themes.ThemeIndex, sample.ThemeIndex);
    EXPECT_EQ(themes.ExpectedIndex, sample.ExpectedIndex);
    EXPECT_EQ(themes.LoopedIndex, sample.LoopedIndex);
    EXPECT_EQ(themes.NextTheme, sample.NextTheme);
    EXPECT_EQ(themes.TodayDate, sample.TodayDate);
    EXPECT_EQ(themes.TodayThemes->size(), 1u);
    EXPECT_EQ(themes.ModeWords, sample.ModeWords);
    EXPECT_EQ(themes.ThemesMapping->size(), 2u);
    // ToReactThemes assigns no Persist, so this pair is what a newly constructed ReactThemes
    // holds.
    EXPECT_EQ(themes.Persist, (Models::SpecialClass::PersistState{-1, true}));

    const DailySample dailySample;
    const auto daily = ReactJsonExtensions::ToThemesDaily(
        ReadDocument<PersistThemesDaily>(WritePersistThemesDaily(dailySample, GetParam())));
    EXPECT_EQ(daily.theme->Key, "2024-03-05");
    EXPECT_EQ(daily.themeDate, dailySample.ThemeDate);
    EXPECT_TRUE(daily.unlocked);
    EXPECT_EQ(daily.daysProgress->size(), 2u);
    EXPECT_EQ(daily.monthLevels->at("2024-03"), 9);
    EXPECT_EQ(daily.modeLevels, dailySample.ModeLevels);
    EXPECT_TRUE(daily.showDailyBanner);
    EXPECT_FALSE(daily.showDailyLevels);
    EXPECT_EQ(daily.animDayFinish, std::nullopt);  // the document's time is not carried
}

TEST_P(ConversionsTest, TheLeaderboardAndGoalsDocumentsBecomeTheirTypedStates) {
    const LeaderboardSample sample;
    const auto leaderboard = ReactJsonExtensions::ToReactLeaderboard(
        ReadDocument<PersistLeaderBoard>(WritePersistLeaderBoard(sample, GetParam())));
    EXPECT_EQ(leaderboard.UserPoints, sample.UserPoints);
    EXPECT_EQ(leaderboard.UserRank, sample.UserRank);
    EXPECT_EQ(leaderboard.PreviosPoints, sample.PreviosPoints);
    EXPECT_EQ(leaderboard.UserName, sample.UserName);
    EXPECT_EQ(leaderboard.LeaderboardUsers->size(), 2u);
    EXPECT_EQ(leaderboard.LastLeaderboardUpdate, sample.LastLeaderboardUpdate);

    const GoalsSample goalsSample;
    const auto goals = ReactJsonExtensions::ToGoalsData(
        ReadDocument<PersistGoals>(WritePersistGoals(goalsSample, GetParam())));
    EXPECT_EQ(goals.Date, goalsSample.Date);
    EXPECT_EQ(goals.GoalsIndex, goalsSample.GoalsIndex);
    EXPECT_EQ(goals.GoalsLevel, goalsSample.GoalsLevel);
    EXPECT_EQ(goals.TodayGoalsLevel, goalsSample.TodayGoalsLevel);
    // TodayGoals and GoalsLevelState are JSON texts held inside the goals document, so these two
    // checks also cover the second parse that ToGoalsData does through JsonText.
    EXPECT_EQ(goals.TodayGoals->at("words_solved").TargetCount, 20);
    EXPECT_EQ(goals.GoalsLevelState->CompletedInARow, goalsSample.CompletedInARow);
    EXPECT_EQ(goals.AnimateQuiz, goalsSample.AnimateQuiz);
    EXPECT_EQ(goals.PointsClaimed, goalsSample.PointsClaimed);
}

// GoogleTest needs parameter names that are unique within the suite and free of spaces and
// punctuation, so FormName must keep to that for each form.
INSTANTIATE_TEST_SUITE_P(BothForms, ConversionsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

TEST(ReactJsonExtensionsTest, NumberTextsTakeTheirDefaults) {
    // An empty text counts as no number, and LoopedIndex is the one theme field converted with a
    // default of -1 instead of 0.
    EXPECT_EQ(
        ReactJsonExtensions::ToReactThemes(ReadDocument<PersistThemes>(R"({"loopedIndex":""})")).LoopedIndex,
        -1);
    EXPECT_EQ(
        ReactJsonExtensions::ToReactThemes(ReadDocument<PersistThemes>(R"({"loopedIndex":"3"})")).LoopedIndex,
        3);
    // With no members in the document, each number here comes from the converter's own fallback
    // and not from stored text.
    const auto empty = ReactJsonExtensions::ToReactLeaderboard(ReadDocument<PersistLeaderBoard>("{}"));
    EXPECT_EQ(empty.LastLeaderboardUpdate, 0);  // always present
    EXPECT_EQ(empty.UserPoints, 0);
    EXPECT_EQ(ReactJsonExtensions::ToThemesDaily(ReadDocument<PersistThemesDaily>("{}")).themeDate, 0);
}

TEST(ReactJsonExtensionsTest, TheGoalsFlagsTakeTheWordsOrOne) {
    struct Case {
        const char* text;
        bool expected;
    };
    // Surrounding blanks are accepted for the word true, but 1 is compared exactly, so " true " is
    // true while " 1" is false. Words such as "yes" give false and raise no error.
    for (const Case& c : {Case{"1", true}, Case{"True", true}, Case{" true ", true}, Case{"0", false},
                          Case{"yes", false}, Case{"", false}, Case{" 1", false}}) {
        // Both members get the same text, so one document covers both flags. The text is inserted
        // without escaping, so a new case must not contain a quote or a backslash.
        const std::string json =
            std::string(R"({"animateQuiz":")") + c.text + R"(","pointsClaimed":")" + c.text + "\"}";
        const auto goals = ReactJsonExtensions::ToGoalsData(ReadDocument<PersistGoals>(json));
        EXPECT_EQ(goals.AnimateQuiz, c.expected) << c.text;
        EXPECT_EQ(goals.PointsClaimed, c.expected) << c.text;
    }
}

TEST(ReactJsonExtensionsTest, DeserializeGivesAbsentForNoTextAndNamesTheSourceOfAFailure) {
    using Words = std::optional<std::vector<Models::WordData>>;
    // An absent text, an empty one and a JSON null must all be indistinguishable to the caller
    // when the target type is optional.
    for (const Serialization::Text& none : std::vector<Serialization::Text>{std::nullopt, "", "null"})
        EXPECT_EQ(ReactJsonExtensions::Deserialize<Words>(none), std::nullopt);
    // A target that is not optional cannot be absent, so null gives its zero value.
    EXPECT_EQ(ReactJsonExtensions::Deserialize<std::int32_t>("null"), 0);
    try {
        ReactJsonExtensions::Deserialize<Words>("[{\"correct\":\"perhaps\"}]",
                                                {"persist-level", "solutionWords"});
        // FAIL records the failure and returns from the test, so it is reached only when no
        // exception was thrown.
        FAIL() << "a wrong kind was read";
    } catch (const MigrationError& error) {
        EXPECT_EQ(error.Document(), "persist-level");
        // The member given by the caller is extended with the name of the inner field, and the
        // position in the array does not appear.
        EXPECT_EQ(error.Member(), "solutionWords.correct");
        // The value is reported as JSON text, so the quotes belong to it.
        EXPECT_EQ(error.Value(), "\"perhaps\"");
    }
}

TEST(ReactJsonExtensionsTest, GoalNamesBecomeTheGoalsConfiguration) {
    const auto config = ReactJsonExtensions::ToDailyGoalsConfig(ReadDocument<Data::RemoteConfigGoalsConfig>(
        WriteGoalsConfig(GoalsConfigSample{}, LegacyForm::Plain)));
    ASSERT_TRUE(config);
    // The sizes are asserted before the elements are read, since indexing a repeated field past
    // its end is not valid.
    ASSERT_EQ(config->goals_size(), 2);
    EXPECT_THAT(config->goals(0).gtypes(), ElementsAre(pb::basic_levels, pb::words_solved));
    EXPECT_THAT(config->goals(1).gtypes(), ElementsAre(pb::quiz_solved, pb::hints_used));
    ASSERT_EQ(config->metrics_size(), 2);
    EXPECT_EQ(config->metrics(1).type(), pb::hints_used);  // "Hints_Used"
    EXPECT_THAT(config->metrics(0).thresholds(), ElementsAre(10, 20, 30));
    EXPECT_EQ(config->daystoincreaselevel(), 3);
    EXPECT_EQ(config->daystoreducelevel(), 2);
    EXPECT_EQ(config->nosessiondaystoreducelevel(), 5);
    // The converter never sets lastupdate, and the message keeps that distinct from a stored zero.
    EXPECT_FALSE(config->has_lastupdate());

    // An absent configuration stays absent, while a present but empty one gives a message without
    // goals; callers can tell the two apart.
    EXPECT_EQ(ReactJsonExtensions::ToDailyGoalsConfig(std::nullopt), std::nullopt);
    EXPECT_EQ(ReactJsonExtensions::ToDailyGoalsConfig(Data::RemoteConfigGoalsConfig{})->goals_size(), 0);
}

TEST(ReactJsonExtensionsTest, AnUnknownGoalNameFailsTheConfigurationNamingItsMember) {
    struct Case {
        GoalsConfigSample config;
        const char* member;
        const char* value;
    };
    // The first case puts the unknown name after a valid one, so the failure comes partway through
    // a goal list. The second has no goals, so the metric name is the one that fails, and it is
    // reported under "levels".
    for (const Case& c : {Case{{{{"basic_levels", "hint"}}, {}, 0, 0, 0}, "goals", "\"hint\""},
                          Case{{{}, {{"hint", {1}}}, 0, 0, 0}, "levels", "\"hint\""}}) {
        try {
            ReactJsonExtensions::ToDailyGoalsConfig(
                ReadDocument<Data::RemoteConfigGoalsConfig>(WriteGoalsConfig(c.config, LegacyForm::Plain)));
            // ADD_FAILURE does not end the test, so the second case still runs when the first one
            // fails.
            ADD_FAILURE() << c.member << " was converted";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "dailyGoalsConfig");
            EXPECT_EQ(error.Member(), c.member);
            EXPECT_EQ(error.Value(), c.value);
        }
    }
}

TEST(JsonExtensionsTest, AThemeFileBecomesTheServerFormWithLevelsSortedStably) {
    const auto theme = JsonExtensions::ConvertToServerResponseThemeData(
        ReadDocument<Data::Themes::ThemesData>(WriteThemeFile(ThemeSample{}, LegacyForm::Plain)));
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->Key, 1001);
    EXPECT_EQ(theme->Name, "Sky");
    EXPECT_EQ(theme->Lang, "en");
    // The value does not fit in 32 bits, so this also catches a narrowed field.
    EXPECT_EQ(theme->LastUpdate, 1690000000000);
    EXPECT_TRUE(theme->HasLargeIcon);
    EXPECT_FALSE(theme->IsLooped);
    // Collecting the keys lets one matcher check both the order and the number of levels.
    std::vector<std::int64_t> keys;
    for (const auto& level : theme->Levels)
        keys.push_back(level.Key);
    EXPECT_THAT(keys, ElementsAre(1, 2, 3));  // priors 1, 2, 2: the two of 2 keep their stored order
    const auto& first = theme->Levels[0];
    EXPECT_EQ(first.Phrase, "SUN UP");
    EXPECT_EQ(first.LastUpdate, 0);
    EXPECT_FALSE(first.HasFactImg);
    EXPECT_EQ(first.Words[0].Question, "It shines by day");
    // An absent mask stays absent, whereas an absent question or word would become an empty text.
    EXPECT_EQ(first.Words[0].Mask, std::nullopt);
    EXPECT_EQ(theme->Levels[1].Words[0].Mask, "U_");
    EXPECT_TRUE(theme->Levels[2].HasFactImg);
}

TEST(JsonExtensionsTest, AbsentSourcesAndMissingPartsGiveAbsentOrEmpty) {
    EXPECT_EQ(JsonExtensions::ConvertToServerResponseThemeData(std::nullopt), std::nullopt);
    EXPECT_EQ(JsonExtensions::ConvertToReactThemeLevel(std::nullopt), std::nullopt);
    EXPECT_EQ(JsonExtensions::ConvertToReactThemeWord(std::nullopt), std::nullopt);
    // Here large_icon is present but empty, which must count as no icon, and the only level has no
    // words list.
    const auto bare = JsonExtensions::ConvertToServerResponseThemeData(
        ReadDocument<Data::Themes::ThemesData>(R"({"large_icon":"","levels":[{"prior":1}]})"));
    EXPECT_FALSE(bare->HasLargeIcon);
    // The theme's name is copied without a default, unlike the texts of levels and words.
    EXPECT_EQ(bare->Name, std::nullopt);
    EXPECT_TRUE(bare->Levels[0].Words.empty());
    EXPECT_TRUE(JsonExtensions::ConvertToServerResponseThemeData(Data::Themes::ThemesData{})->Levels.empty());
}

}  // namespace
}  // namespace Client::Scripts::React::Extensions
