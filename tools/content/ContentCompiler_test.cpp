/*
 * Builds content from a sample folder and reads the result back with the same decryption, JSON and
 * protobuf steps that a client would use. Most tests look at the two trees in memory through the
 * fixture's Build. The last two run Compile against temporary folders, to check what is replaced,
 * kept or left alone on disk. A test that needs other sources writes them into the sample folder
 * before it builds.
 */
#include "tools/content/ContentCompiler.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "DailyGoals.pb.h"
#include "Levels.pb.h"
#include "gametools/JsonToProtobufConverters.h"
#include "data/crypto/AESHelper.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/json/Json.h"
#include "model/goals/DailyGoalsConfigValidator.h"
#include "model/records/ServerResponseCountQuizData.h"
#include "tools/content/ContentError.h"
#include "tools/content/ContentParser.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/testing/ContentFolder.h"

namespace Quintavo::Content {
namespace {

using Client::Tools::JsonToProtobufConverters;
using Orvanta::Core::DataManager::AESHelper;
using testing::ContentFolder;
namespace Responses = Client::Scripts::React::ServerResponses;

// A fixed day keeps the daily window, and so the expected paths, the same on every run.
constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};

class ContentCompilerTest : public ::testing::Test {
  protected:
    // Parses and builds without the validation that Compile runs between the two, so faults in the
    // sources are not reported as ContentFailure by the validator here.
    CompiledContent Build(const BuildSettings& settings = {}) {
        return ContentCompiler::Build(ContentParser::Parse(folder.Path(), "content"), Today, settings);
    }

    // A served JSON document as the game reads it: decrypted with the configured pass phrase, then parsed.
    template <class T>
    static T Read(const CompiledContent& compiled, const std::string& path) {
        const DocumentTree::Document* document = compiled.served.Find(path);
        // The check is not fatal, because a function that returns a value cannot use ASSERT. The
        // empty T returned below lets the test go on and fail without following a null pointer.
        EXPECT_NE(document, nullptr) << path;
        return document ? engine::json::FromJson<T>(AESHelper::DecryptTheme(document->bytes)) : T{};
    }

    // GoogleTest makes a new fixture for each test, so files written by one test do not reach the
    // next.
    ContentFolder folder;
};

TEST_F(ContentCompilerTest, AThemeReadBackGivesTheSourcesPhrasesAndClues) {
    CompiledContent compiled = Build();
    auto record = Read<Responses::ServerResponseThemeData>(compiled, ContentPaths::Theme(ContentFolder::ThemeGroup, 7001));
    com::orvanta::quintavo::ThemeData theme;
    // The group key is handed to the converter as an argument, which is what the groupkey check
    // below sees.
    JsonToProtobufConverters::FillFromJsonObject(theme, record, ContentFolder::ThemeGroup);

    EXPECT_EQ(theme.key(), 7001);
    EXPECT_EQ(theme.name(), "By the hearth");
    EXPECT_EQ(theme.groupkey(), ContentFolder::ThemeGroup);
    EXPECT_EQ(theme.lang(), "en");
    EXPECT_FALSE(theme.islooped());
    // The converted theme counts seconds, while the stamp document checked further down holds the
    // same instant in milliseconds, 1767571200000.
    EXPECT_EQ(theme.lastupdate().seconds(), 1767571200);
    ASSERT_EQ(theme.levels_size(), 2);
    const auto& level = theme.levels(0);
    EXPECT_EQ(level.key(), 700101);
    EXPECT_EQ(level.phrase(), "They say a bright fire makes a warm home.");
    EXPECT_EQ(level.solution(), "Bright fire");
    ASSERT_EQ(level.words_size(), 2);
    EXPECT_EQ(level.words(0).word(), "FIRE");
    EXPECT_EQ(level.words(0).question(), "Flames on the hearth");
    // A clue without a mask reads back as an empty string, not as a row of dots. The next one has
    // a lock mark as the third of its six characters.
    EXPECT_EQ(level.words(0).mask(), "");
    EXPECT_EQ(level.words(1).mask(), "..*...");
    EXPECT_TRUE(level.hasfactimg());

    // The theme's stamp and pictures lie at the paths the game asks for.
    EXPECT_EQ(engine::json::FromJson<std::int64_t>(AESHelper::DecryptTheme(
                  compiled.served.Find(ContentPaths::ThemeLastUpdate(ContentFolder::ThemeGroup, 7001))->bytes)),
              1767571200000);
    for (const char* type : {"mobile_illustration", "tablet_illustration", "icon_mobile_illustration",
                             "icon_tablet_illustration"}) {
        const auto* picture = compiled.served.Find(ContentPaths::ThemePicture(ContentFolder::ThemeGroup, type, 7001));
        ASSERT_NE(picture, nullptr) << type;
        // A PNG file begins with these four bytes. This shows that an image was rendered, but not
        // that it has the right size.
        EXPECT_EQ(picture->bytes.substr(0, 4), "\x89PNG");
    }
    // This is the theme's second level, so the check fails if fact pictures are written for the
    // first level only.
    EXPECT_NE(compiled.served.Find(ContentPaths::FactPicture(ContentFolder::ThemeGroup, 700102, "fact_tab_img")),
              nullptr);
    // The sample has one main theme and one looped theme. Only the main one counts, so the last
    // index is 1 - 1 = 0.
    EXPECT_EQ(engine::json::FromJson<std::int32_t>(AESHelper::DecryptTheme(
                  compiled.served.Find(ContentPaths::LastThemeIndex(ContentFolder::ThemeGroup))->bytes)),
              0);
}

TEST_F(ContentCompilerTest, EveryDayOfTheWindowHasItsPuzzleAndStamp) {
    CompiledContent compiled = Build();
    // The window runs from two days before the build day to two days after it, five days in all.
    for (int offset = -2; offset <= 2; ++offset) {
        std::chrono::sys_days day = Today + std::chrono::days(offset);
        auto record = Read<Responses::ServerResponseDailyData>(compiled, ContentPaths::Daily(ContentFolder::DailyGroup, day));
        com::orvanta::quintavo::DailyData daily;
        JsonToProtobufConverters::FillFromJsonObject(daily, record);
        // The key is a time in seconds, and the comparison holds only if it falls exactly on
        // midnight UTC of the day.
        EXPECT_EQ(std::chrono::sys_seconds(std::chrono::seconds(daily.key().seconds())), day);
        EXPECT_EQ(daily.levels_size(), 4);
        EXPECT_NE(compiled.served.Find(ContentPaths::DailyLastUpdate(ContentFolder::DailyGroup, day)), nullptr);
    }
    // The first day past the window must have no document.
    EXPECT_EQ(compiled.served.Find(ContentPaths::Daily(ContentFolder::DailyGroup, Today + std::chrono::days(3))),
              nullptr);
}

TEST_F(ContentCompilerTest, QuizzesTheirCountGoalsAndHostsReadBack) {
    CompiledContent compiled = Build();
    // The path takes the quiz's position, 0, while the document inside carries its key, 7101.
    auto record = Read<Responses::ServerResponseQuizData>(compiled, ContentPaths::Quiz(ContentFolder::QuizGroup, 0));
    com::orvanta::quintavo::QuizData quiz;
    JsonToProtobufConverters::FillFromJsonObject(quiz, record);
    EXPECT_EQ(quiz.key(), 7101);
    ASSERT_EQ(quiz.questions().size(), 2u);
    // The questions are a map by question key, so their order in the source survives only in
    // prior, which runs 0, 1. A missing key makes at throw and fails the test.
    const auto& first = quiz.questions().at(710101);
    EXPECT_EQ(first.question(), "How many legs has a cat?");
    EXPECT_EQ(first.rightanswerindex(), 1);
    EXPECT_EQ(first.prior(), 0);
    EXPECT_EQ(quiz.questions().at(710102).prior(), 1);
    // One quiz gives a count of 1, where the last theme index for one main theme is 0.
    EXPECT_EQ(Read<Responses::ServerResponseCountQuizData>(compiled, ContentPaths::QuizCount(ContentFolder::QuizGroup))
                  .Count,
              1);

    com::orvanta::quintavo::DailyGoalsConfig goals;
    // The goals are parsed straight from the stored bytes, since they are protobuf without
    // encryption.
    ASSERT_TRUE(goals.ParseFromString(compiled.served.Find(ContentPaths::DailyGoals(ContentFolder::GoalsGroup))->bytes));
    std::string error;
    EXPECT_TRUE(com::orvanta::quintavo::DailyGoalsConfigValidator::Validate(&goals, error)) << error;
    // With default settings the mark becomes the default base address. The whole text is compared,
    // so the closing newline counts as well.
    EXPECT_EQ(compiled.served.Find(std::string(ContentPaths::ServersList))->bytes,
              "{\"servers\":[\"http://127.0.0.1:8080/\"]}\n");
}

// The host list names the address the tree is served from wherever the sources say "{self}".
TEST_F(ContentCompilerTest, TheHostListTakesTheBaseAddressForSelf) {
    // One host is the mark alone and the other does not hold it. The second must come through
    // untouched, and the order of the lines must be kept.
    folder.Write("servers.txt", "host {self}\nhost https://mirror.example/content/\n");
    CompiledContent compiled = Build({.baseUrl = "https://cdn.example/quintavo/"});
    EXPECT_EQ(compiled.served.Find(std::string(ContentPaths::ServersList))->bytes,
              "{\"servers\":[\"https://cdn.example/quintavo/\",\"https://mirror.example/content/\"]}\n");
}

// Every position of the road the game can ask for is a plain file: main theme INDEX while there is one, then
// the looped themes by prior, from the first again after the last.
TEST_F(ContentCompilerTest, TheNextThemeOfEveryPositionIsAFileOfItsOwn) {
    // A second looped theme, of a prior above the loop bound.
    folder.Write(
        "en/themes/03-loop.txt",
        "theme 7003\nname Once more\nprior 120\nlooped\npicture hearth\nupdated 2026-01-05\n\n"
        "level 700301\nfact Ash is what fire leaves.\nsolution Ash\nclue ASH = Grey dust of a fire\n");
    // The bound of 60 lies between the looped priors 50 and 120, so loop 120 has a file only
    // because it is a looped theme's prior.
    CompiledContent compiled = Build({.maxLoopIndex = 60});
    struct Case {
        int index, loop;
        std::int64_t key;  // 0: no document
    };
    // One main theme (7001), looped themes 7002 (prior 50) and 7003 (prior 120).
    const Case cases[] = {{0, -1, 7001}, {0, 50, 7001},  {1, -1, 7002}, {1, 49, 7002}, {1, 50, 7003},
                          {1, 60, 7003}, {1, 120, 7002}, {1, 61, 0},    {2, -1, 0},    {0, -2, 0}};
    for (const Case& c : cases) {
        const std::string path = ContentPaths::NextTheme(ContentFolder::ThemeGroup, c.index, c.loop);
        const DocumentTree::Document* document = compiled.served.Find(path);
        if (c.key == 0) {
            EXPECT_EQ(document, nullptr) << path;
            continue;
        }
        ASSERT_NE(document, nullptr) << path;
        // The encrypted bytes can be compared directly because the next-theme document is a copy
        // of the theme document, not a second encryption of the same text.
        EXPECT_EQ(document->bytes,
                  compiled.served.Find(ContentPaths::Theme(ContentFolder::ThemeGroup, c.key))->bytes)
            << path;
    }
}

TEST_F(ContentCompilerTest, TheTutorialIsPackagedAsOneLevelWithItsFactPictures) {
    CompiledContent compiled = Build();
    const auto* tutorial = compiled.packaged.Find("StreamingAssets/embedded/tutorials/tutorial_en");
    ASSERT_NE(tutorial, nullptr);
    com::orvanta::quintavo::ThemeLevel level;
    // The tutorial parses without decryption, unlike the served themes.
    ASSERT_TRUE(level.ParseFromString(tutorial->bytes));
    EXPECT_EQ(level.solution(), "Slow and steady");
    EXPECT_EQ(level.words_size(), 4);
    EXPECT_NE(compiled.packaged.Find("StreamingAssets/embedded/fact_image/tutorial_fact_table.png"), nullptr);
    auto config = engine::json::Parse(compiled.packaged.Find("StreamingConfig.asset")->bytes);
    // Two fact pictures and one tutorial make three keys; the configuration does not list itself.
    EXPECT_EQ(config["_embeddedPathDictionary"]["m_keys"].size(), 3u);
}

TEST_F(ContentCompilerTest, TheOutputIsReplacedWholeAndOnlyAfterASuccessfulBuild) {
    engine::io::testing::TempFolder out;
    // The output is a subfolder of the temporary folder, so that the last check of this test can
    // count what lies beside it.
    CompileOptions options{folder.Path(), "content", out.Path() / "tree", std::nullopt, Today, {}};
    std::filesystem::create_directories(options.outFolder);
    // The temporary stream closes at the end of this statement, so the file is on disk before
    // Compile runs.
    std::ofstream(options.outFolder / "stale") << "left from before";

    ContentCompiler::Compile(options);
    EXPECT_FALSE(std::filesystem::exists(options.outFolder / "stale"));
    // A day's puzzle shares its path with the folder of its stamp: it is the folder document a static web
    // server gives for the folder's address.
    std::string day = ContentPaths::Daily(ContentFolder::DailyGroup, Today);
    EXPECT_TRUE(std::filesystem::is_regular_file(options.outFolder / day / "index.html"));
    EXPECT_TRUE(std::filesystem::is_regular_file(options.outFolder / day / "lastupdate"));
    // A written file carries its document's time. The file clock may count from another epoch than
    // the system clock, so the stamp is converted before it is compared with Unix seconds.
    auto stamp = std::filesystem::last_write_time(options.outFolder / ContentPaths::Theme(ContentFolder::ThemeGroup, 7001));
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(std::filesystem::file_time_type::clock::to_sys(stamp))
                  .time_since_epoch()
                  .count(),
              1767571200);

    // The theme file now has a clue that belongs to no level, so the second Compile must throw and
    // leave the first tree in place.
    folder.Write(ContentFolder::ThemeFile, "theme 7001\nname Broken\nclue X = no level\n");
    EXPECT_THROW(ContentCompiler::Compile(options), ContentFailure);
    EXPECT_TRUE(std::filesystem::exists(options.outFolder / ContentPaths::Theme(ContentFolder::ThemeGroup, 7001)));
    // The tree is the only entry left in the temporary folder, so neither the good run nor the
    // failed one leaves a working folder beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(out.Path()), std::filesystem::directory_iterator()), 1);
}

TEST_F(ContentCompilerTest, PackagingKeepsTheStreamingEntriesOfOtherFilesAndRenewsItsOwn) {
    engine::io::testing::TempFolder out;
    engine::io::testing::TempFolder resources;
    // The existing list has one entry from outside the content's folder and one under it for a
    // tutorial that the sample does not build.
    std::ofstream(resources.Path() / "StreamingConfig.asset")
        << R"({"$type": "StreamingConfig", "_embeddedPathDictionary": {"m_keys": ["Localizations/lockit_en.bin",)"
        << R"( "embedded/tutorials/tutorial_gone"], "m_values": [0, 0]}, "_ignorePaths": []})";

    ContentCompiler::Compile({folder.Path(), "content", out.Path() / "tree", resources.Path(), Today, {}});

    std::ifstream in(resources.Path() / "StreamingConfig.asset");
    auto config = engine::json::Parse(std::string(std::istreambuf_iterator<char>(in), {}));
    auto keys = config["_embeddedPathDictionary"]["m_keys"].get<std::vector<std::string>>();
    // The foreign entry comes first, then the content's own in the order they were added. The old
    // tutorial entry is gone.
    EXPECT_THAT(keys, ::testing::ElementsAre("Localizations/lockit_en.bin", "embedded/fact_image/tutorial_fact_mobile.png",
                                           "embedded/fact_image/tutorial_fact_table.png",
                                           "embedded/tutorials/tutorial_en"));
    // The file began with two values and must now have four, one for each key.
    EXPECT_EQ(config["_embeddedPathDictionary"]["m_values"].size(), keys.size());
}

}  // namespace
}  // namespace Quintavo::Content
