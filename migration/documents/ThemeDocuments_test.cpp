#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/json/Json.h"
#include "migration/converters/MigrationError.h"
#include "migration/documents/PersistBundles.h"
#include "migration/documents/PersistThemes.h"
#include "migration/documents/PersistThemesBooks.h"
#include "migration/documents/PersistThemesDaily.h"
#include "migration/documents/ReactPersistThemes.h"
#include "migration/fixtures/ReadDocument.h"
#include "migration/fixtures/ThemeSamples.h"

namespace Client::Scripts::React::Models::PersistFiles {
namespace {

namespace pb = com::orvanta::quintavo;
using namespace Testing;
using ::testing::ElementsAre;

class ThemeDocumentsTest : public ::testing::TestWithParam<LegacyForm> {};

TEST_P(ThemeDocumentsTest, TheMainThemeDocumentReadsToItsTypedViews) {
    const ThemesSample sample;
    const auto themes = ReadDocument<PersistThemes>(WritePersistThemes(sample, GetParam()));
    ASSERT_TRUE(themes.Theme());
    EXPECT_EQ(themes.Theme()->Key, 1001);
    EXPECT_EQ(themes.Theme()->Name, "Sky");
    ASSERT_TRUE(themes.Theme()->Levels);
    EXPECT_EQ(themes.Theme()->Levels->size(), 3u);
    EXPECT_EQ(themes.Theme()->Levels->at(1).lastupdate, std::nullopt);
    EXPECT_EQ(themes.Theme()->Levels->at(0).words->at(1).Question, "Tall");
    EXPECT_EQ(themes.ThemeIndex(), sample.ThemeIndex);
    EXPECT_EQ(themes.ExpectedIndex(), sample.ExpectedIndex);
    EXPECT_EQ(themes.LoopedIndex(), sample.LoopedIndex);
    EXPECT_EQ(themes.NextThemeRaw, sample.NextTheme);
    EXPECT_EQ(themes.TodayThemes().size(), 1u);
    EXPECT_EQ(themes.TodayCompletedThemesCount(), sample.TodayCompletedThemesCount);
    EXPECT_EQ(themes.ActiveTodayThemeIndex(), std::nullopt);
    EXPECT_FALSE(themes.IsThemesLoading());
    EXPECT_EQ(themes.ModeLevels(), sample.ModeLevels);
    EXPECT_EQ(themes.ModeWords(), sample.ModeWords);
    ASSERT_EQ(themes.ThemesMapping().size(), 2u);
    EXPECT_EQ(themes.ThemesMapping()[1].expectedIndex, 5);
    EXPECT_EQ(themes.ThemesMapping()[1].loopedIndex, 3);
    EXPECT_EQ(themes.TodayDate(), sample.TodayDate);
}

TEST_P(ThemeDocumentsTest, TheDailyDocumentReadsToItsTypedViews) {
    const DailySample sample;
    const auto daily = ReadDocument<PersistThemesDaily>(WritePersistThemesDaily(sample, GetParam()));
    ASSERT_TRUE(daily.ReactDailyTheme());
    EXPECT_EQ(daily.ReactDailyTheme()->Key, "2024-03-05");
    EXPECT_EQ(daily.ReactDailyTheme()->LastUpdate, 1709600000000);  // "lastupdate" in the lenient form
    EXPECT_EQ(daily.ReactDailyTheme()->Levels.at(0).Phrase, "DAY ONE");
    EXPECT_EQ(daily.ThemeDate(), sample.ThemeDate);
    EXPECT_TRUE(daily.Unlocked());
    EXPECT_FALSE(daily.IsNewGame());
    EXPECT_EQ(daily.DaysProgress().size(), 2u);
    EXPECT_EQ(daily.DaysProgress().at("2024-03-04"), 5);
    EXPECT_EQ(daily.MonthLevels().at("2024-03"), 9);
    EXPECT_THAT(daily.MonthTrophies().at("2024-02"), ElementsAre(true, false, true));
    EXPECT_TRUE(daily.AnimLevelFinish());
    ASSERT_TRUE(daily.AnimDayFinish());
    EXPECT_EQ(daily.AnimDayFinish()->seconds(), 1709600000);
    EXPECT_EQ(daily.AnimDayFinish()->nanos(), 500);
    EXPECT_EQ(daily.ModeLevels(), sample.ModeLevels);
    EXPECT_EQ(daily.ModeWords(), sample.ModeWords);
    EXPECT_TRUE(daily.ShowDailyBanner());
    EXPECT_TRUE(daily.WelcomePopupShown());
    EXPECT_FALSE(daily.BannerAnimation());
    EXPECT_TRUE(daily.BannerAnimationShown());
}

TEST_P(ThemeDocumentsTest, TheBooksAndBundlesDocumentsRead) {
    const BooksSample sample;
    const auto books = ReadDocument<PersistThemesBooks>(WritePersistThemesBooks(sample, GetParam()));
    ASSERT_TRUE(books.Theme);
    EXPECT_EQ(books.Theme->Key, 17);
    EXPECT_EQ(books.Theme->Prior, 2);
    EXPECT_EQ(books.Theme->LevelsCount, 12);
    EXPECT_TRUE(books.Theme->Publish);
    ASSERT_EQ(books.Theme->Levels->size(), 1u);
    EXPECT_EQ(books.Theme->Levels->at(0).Phrase, "OLD GODS");
    EXPECT_EQ(books.ThemeId, 17);
    ASSERT_TRUE(books.BooksProgress);
    EXPECT_EQ(books.BooksProgress->at(17).State, pb::INPROGRESS);
    EXPECT_EQ(books.BooksProgress->at(18).State, pb::LOCKED);
    EXPECT_EQ(books.BooksProgress->at(18).LevelsCount, 12);
    EXPECT_EQ(books.ModeLevels, sample.ModeLevels);

    const auto bundle = ReadDocument<PersistThemesBundles>(WritePersistThemesBundle(GetParam()));
    EXPECT_EQ(bundle.BundleId, 42);
    EXPECT_EQ(bundle.CompletedBundles, 1);
    const auto bundles = ReadDocument<PersistBundles>(WritePersistBundles(GetParam()));
    ASSERT_TRUE(bundles.Meta);
    ASSERT_EQ(bundles.Meta->size(), 2u);
    EXPECT_EQ(bundles.Meta->at(0)->ActiveSticker, "spring_on.png");
    EXPECT_EQ(bundles.Meta->at(0)->EndDate, std::nullopt);
    EXPECT_EQ(bundles.Meta->at(1), std::nullopt);
    EXPECT_EQ(bundles.Progress->at(42).CurrLevel, 1);
    EXPECT_EQ(bundles.Boosters, 2);
    EXPECT_EQ(bundles.BannerAnimationShown, "true");
    EXPECT_THAT(*bundles.CurrSpecialBundleIds, ElementsAre("42"));
}

INSTANTIATE_TEST_SUITE_P(BothForms, ThemeDocumentsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

TEST(PersistThemesTest, MissingNumbersReadTheirFallbacksAndEmptyListsAreNeverAbsent) {
    const auto themes = ReadDocument<PersistThemes>(
        R"({"loopedIndex":"x","expectedIndex":"","todayThemes":"null","theme":"null","themesMapping":""})");
    EXPECT_EQ(themes.LoopedIndex(), -1);
    EXPECT_EQ(themes.ThemeIndex(), 0);
    EXPECT_EQ(themes.ExpectedIndex(), 0);
    EXPECT_TRUE(themes.TodayThemes().empty());
    EXPECT_TRUE(themes.ThemesMapping().empty());
    EXPECT_EQ(themes.Theme(), std::nullopt);
    EXPECT_EQ(themes.TodayDate(), std::nullopt);
    EXPECT_EQ(ReadDocument<PersistThemes>(R"({"todayDate":"\"2023-05-01\""})").TodayDate(), "2023-05-01");
    // The typed accessors' names are claimed: "ThemeIndex" does not fill "themeIndex".
    EXPECT_EQ(ReadDocument<PersistThemes>(R"({"ThemeIndex":"5"})").ThemeIndex(), 0);
}

TEST(PersistThemesTest, WritingATypedViewReplacesItsTextOnly) {
    PersistThemes themes;
    themes.SetActiveTodayThemeIndex(std::nullopt);
    EXPECT_EQ(themes.ActiveTodayThemeIndexRaw, "null");
    EXPECT_EQ(themes.ActiveTodayThemeIndex(), std::nullopt);
    themes.SetActiveTodayThemeIndex(2);
    EXPECT_EQ(themes.ActiveTodayThemeIndex(), 2);
    themes.SetTodayDate("05-03");
    EXPECT_EQ(themes.TodayDateRaw, "\"05-03\"");
    themes.SetIsNewGame(true);
    EXPECT_EQ(themes.IsNewGameRaw, "true");
    themes.SetThemesMapping({{1, 2, 3}});
    EXPECT_EQ(themes.ThemesMappingRaw, R"([{"expectedIndex":1,"loopedIndex":2,"themeIndex":3}])");
    themes.SetTheme(std::nullopt);
    EXPECT_EQ(themes.ThemeRaw, "null");
    EXPECT_EQ(themes.ThemeIndexRaw, std::nullopt);
}

TEST(PersistThemesTest, AMalformedThemeTextFailsItsAccessorNamingIt) {
    const auto themes =
        ReadDocument<PersistThemes>(R"({"theme":"{\"key\":","todayThemes":"[{\"prior\":null}]"})");
    try {
        themes.Theme();
        FAIL() << "malformed text was read";
    } catch (const MigrationError& error) {
        EXPECT_EQ(error.Document(), "persist-themes");
        EXPECT_EQ(error.Member(), "theme");
        EXPECT_EQ(error.Value(), R"({"key":)");
    }
    try {
        themes.TodayThemes();
        FAIL() << "a null number was read";
    } catch (const MigrationError& error) {
        EXPECT_EQ(error.Member(), "todayThemes.prior");
        EXPECT_EQ(error.Value(), "null");
    }
    EXPECT_EQ(themes.ModeLevels(), 0);  // the numeric views never fail
}

TEST(PersistThemesDailyTest, AbsentValuesWriteTheirOwnForms) {
    PersistThemesDaily daily;
    daily.SetReactDailyTheme(std::nullopt);
    EXPECT_EQ(daily.ThemeRaw, "{}");
    ASSERT_TRUE(daily.ReactDailyTheme());  // "{}" reads as a record of defaults
    EXPECT_EQ(daily.ReactDailyTheme()->Key, std::nullopt);
    daily.SetThemeDate(std::nullopt);
    EXPECT_EQ(daily.ThemeDateRaw, std::nullopt);
    EXPECT_EQ(engine::json::Parse(engine::json::ToJson(daily)).at("themeDate"), nullptr);
    EXPECT_EQ(daily.ThemeDate(), std::nullopt);
    daily.SetAnimDayFinish(std::nullopt);
    EXPECT_EQ(daily.AnimDayFinishRaw, "null");
    google::protobuf::Timestamp stamp;
    stamp.set_seconds(5);
    daily.SetAnimDayFinish(stamp);
    EXPECT_EQ(daily.AnimDayFinishRaw, R"({"Seconds":5,"Nanos":0})");
    EXPECT_EQ(daily.AnimDayFinish()->seconds(), 5);
    daily.SetDaysProgress({{"2024-03-01", 7}});
    EXPECT_EQ(daily.DaysProgressRaw, R"({"2024-03-01":7})");
    EXPECT_TRUE(ReadDocument<PersistThemesDaily>("{}").MonthTrophies().empty());
}

TEST(ReactPersistThemesTest, BuiltFromTextsWithEmptyOrNullNestedTextAbsent) {
    const auto themes = ReadDocument<ReactPersistThemes>(
        R"({"theme":"{\"key\":5,\"levels\":[{\"key\":1,\"phrase\":\"SUN\"}],\"isLooped\":\"true\"}",)"
        R"("themeIndex":"2","loopedIndex":-1,"nextTheme":"","todayDate":"\"05-03\"","todayThemes":"null",)"
        R"("isThemesLoading":"False","themesMapping":"[{\"expectedIndex\":1,\"LOOPEDINDEX\":\"2\",\"ThemeIndex\":3}]"})");
    ASSERT_TRUE(themes.Theme);
    EXPECT_EQ(themes.Theme->Key, 5);
    EXPECT_TRUE(themes.Theme->IsLooped);
    EXPECT_EQ(themes.Theme->Levels->at(0).Phrase, "SUN");
    EXPECT_EQ(themes.ThemeIndex, 2);
    EXPECT_EQ(themes.LoopedIndex, -1);
    EXPECT_EQ(themes.NextTheme, std::nullopt);
    EXPECT_EQ(themes.TodayDate, "\"05-03\"");
    EXPECT_EQ(themes.TodayThemes, std::nullopt);
    ASSERT_TRUE(themes.ThemesMapping);
    EXPECT_EQ(themes.ThemesMapping->at(0).expectedindex(), 1);
    EXPECT_EQ(themes.ThemesMapping->at(0).loopedindex(), 2);
    EXPECT_EQ(themes.ThemesMapping->at(0).themeindex(), 3);
}

TEST(ReactPersistThemesTest, AMissingNestedTextOrAnUnreadableNumberMakesItUnreadable) {
    const std::string nested = R"("theme":"","nextTheme":"","todayThemes":"","themesMapping":"")";
    EXPECT_NO_THROW(ReadDocument<ReactPersistThemes>("{" + nested + "}"));
    struct Case {
        std::string json;
        const char* member;
    };
    for (const Case& c :
         {Case{R"({"nextTheme":"","todayThemes":"","themesMapping":""})", "theme"},
          Case{"{" + nested + R"(,"themeIndex":"two"})", "themeIndex"},
          Case{"{" + nested + R"(,"isNewGame":"1"})", "isNewGame"},
          Case{R"({"theme":"[1]","nextTheme":"","todayThemes":"","themesMapping":""})", "theme"}}) {
        try {
            ReadDocument<ReactPersistThemes>(c.json);
            ADD_FAILURE() << c.json << " was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Member(), c.member) << c.json;
        }
    }
}

TEST(ThemeBooksTest, TheTextConstructorsReadStatesCountsAndKeys) {
    struct Case {
        const char* state;
        pb::BookStates expected;
    };
    for (const Case& c :
         {Case{R"("Unlocked")", pb::UNLOCKED}, Case{R"(" Finished ")", pb::FINISHED},
          Case{R"("unlocked")", pb::UNAVAILABLE}, Case{R"("UNLOCKED")", pb::UNAVAILABLE},
          Case{R"("3")", pb::INPROGRESS}, Case{"3", pb::INPROGRESS}, Case{"null", pb::UNAVAILABLE}})
        EXPECT_EQ(ReadDocument<BookProgress>(std::string(R"({"state":)") + c.state + "}").State, c.expected)
            << c.state;
    EXPECT_EQ(ReadDocument<BookProgress>(R"({"levelsCount":"12"})").LevelsCount, 12);
    EXPECT_EQ(ReadDocument<BookProgress>(R"({"levelsCount":""})").LevelsCount, std::nullopt);
    EXPECT_EQ(ReadDocument<BookProgress>("{}").LevelsCount, std::nullopt);

    EXPECT_EQ(ReadDocument<ThemeBooks>(R"({"key":17})").Key, 17);
    EXPECT_EQ(ReadDocument<ThemeBooks>(R"({"key":"abc"})").Key, 0);
    EXPECT_TRUE(ReadDocument<ThemeBooks>(R"({"levels":"[]"})").Levels->empty());
    EXPECT_TRUE(ReadDocument<ThemeBooks>("{}").Levels->empty());
    EXPECT_THROW(ReadDocument<ThemeBooks>(R"({"levels":[]})"), MigrationError);
    EXPECT_THROW(ReadDocument<ThemeBooks>(R"({"levels":"[{"})"), MigrationError);
    // Through the books document's converter a book that cannot be read is absent.
    EXPECT_FALSE(ReadDocument<PersistThemesBooks>(R"({"theme":{"levels":[]},"modeLevels":4})").Theme);
    EXPECT_EQ(ReadDocument<PersistThemesBooks>(R"({"theme":{"levels":[]},"modeLevels":4})").ModeLevels, 4);
}

TEST(PersistBundlesTest, ProgressKeysMustBeDecimalNumbers) {
    EXPECT_EQ(ReadDocument<PersistBundles>(R"({"Progress":{"42":{"key":42}}})").Progress->at(42).Key, 42);
    try {
        ReadDocument<PersistBundles>(R"({"progress":{"spring":{"key":42}}})");
        FAIL() << "a key that is no number was read";
    } catch (const MigrationError& error) {
        EXPECT_EQ(error.Document(), "persist-bundles");
        EXPECT_EQ(error.Member(), "Progress.spring");
    }
}

TEST(PersistThemesBooksTest, TheMemberTextConstructorParsesTheBookAndTheProgress) {
    const engine::json::Document texts = {{"theme", R"({"key":"17","levels":""})"},
                                          {"themeId", "17"},
                                          {"unlocked", "TRUE"},
                                          {"booksProgress", R"({"17":{"state":"Finished"}})"},
                                          {"modeLevels", "x"}};
    const PersistThemesBooks books{engine::json::TextArguments(texts)};
    EXPECT_EQ(books.Theme->Key, 17);
    EXPECT_EQ(books.ThemeId, 17);
    EXPECT_TRUE(books.Unlocked);
    EXPECT_EQ(books.BooksProgress->at(17).State, pb::FINISHED);
    EXPECT_EQ(books.ModeLevels, 0);
    EXPECT_TRUE(PersistThemesBooks(engine::json::TextArguments(engine::json::Document::object()))
                    .BooksProgress->empty());
}

}  // namespace
}  // namespace Client::Scripts::React::Models::PersistFiles
