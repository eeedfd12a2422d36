// The game's own content providers against the local content server on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <mutex>

#include "engine/crypto/CryptoError.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/time/DateTime.h"
#include "services/providers/LevelsDataProvider.h"
#include "services/providers/testing/ContentServerFixture.h"
#include "tools/content-server/ContentServer.h"
#include "tools/content/ContentCompiler.h"
#include "tools/content/ContentPaths.h"
#include "tools/content/testing/ContentFolder.h"

namespace Quintavo::Content {
namespace {

using Client::DataManger::AppDataProvider::LevelsDataProvider;
using Client::DataManger::AppDataProvider::testing::FixedGroupKeys;
using Orvanta::Localizations::SystemLanguageOrvanta;
using testing::ContentFolder;
using ::testing::HasSubstr;
namespace pb = com::orvanta::quintavo;

// A fixed day handed to the compiler in place of the clock's, so a run on another date compiles
// for the same day. The daily asked for below, 16 March 2026, is the day after it.
constexpr std::chrono::sys_days Today{std::chrono::year{2026} / 3 / 15};

// Compiles the sample sources into a temporary tree, serves that tree on a free loopback port and
// points the fixture's hosts at it. Each test gets its own tree, server and log.
class ContentEndToEndTest : public Client::DataManger::AppDataProvider::testing::ContentServerFixture {
  protected:
    // The group keys are set before a test can build a provider with them, and the server is up
    // before UseHosts because its address holds a port known only after binding.
    ContentEndToEndTest() {
        ContentCompiler::Compile({sources.Path(), "content", Tree(), std::nullopt, Today, {}});
        keys->quizGroup = ContentFolder::QuizGroup;
        keys->dailyGoalsGroup = ContentFolder::GoalsGroup;
        content = std::make_unique<ContentServer>(
            ContentServerOptions{Tree(), 0, {}, [this](const std::string& line) {
                                     // The callback runs on the server's worker threads while the
                                     // test reads the log on its own, hence the lock on both
                                     // sides.
                                     std::lock_guard lock(mutex);
                                     log.push_back(line);
                                 }});
        UseHosts({content->BaseUrl()});
    }

    std::filesystem::path Tree() const { return out.Path() / "tree"; }

    // A fresh provider for the current run, initialised for English.
    LevelsDataProvider& Provider() {
        // Replaces the provider of the run before, so a reference taken from an earlier call
        // should not be used after this one.
        provider = std::make_shared<LevelsDataProvider>(keys, headers);
        auto initialize = provider->InitializeAsync(SystemLanguageOrvanta::English);
        Await(initialize);
        return *provider;
    }

    // Needs Provider() to have been called in the test, since the pointer is null until then.
    std::string FirstThemePath() { return provider->GetThemePath(ContentFolder::ThemeGroup, 0, -1); }

    // Fetches the first theme and keeps it in the themes cache, as the themes service does.
    void FetchAndCacheFirstTheme() {
        auto theme = provider->LoadThemeFromServerAsyncWithRetryPolicy(FirstThemePath(),
                                                                       ContentFolder::ThemeGroup, nullptr);
        auto fetched = Await(theme);
        // A failed ASSERT leaves only this helper, not the test that called it. It also keeps the
        // dereference below from touching an empty optional.
        ASSERT_TRUE(fetched.has_value());
        pb::ActualThemesList list;
        *list.add_themesdata() = *fetched;
        auto save = provider->SaveCachedThemesAsync(list);
        ASSERT_TRUE(Await(save));
    }

    // Reads through the current provider, so after a second Provider() call it shows what outlived
    // the first run.
    std::optional<pb::ActualThemesList> Cached() {
        auto cached = provider->LoadCachedThemesAsync();
        return Await(cached);
    }

    ContentFolder sources;
    engine::io::testing::TempFolder out;
    std::shared_ptr<FixedGroupKeys> keys = std::make_shared<FixedGroupKeys>();
    std::shared_ptr<LevelsDataProvider> provider;
    std::mutex mutex;
    std::vector<std::string> log;
    // Declared last so that it is destroyed first: its destructor joins the server's threads,
    // whose log callback uses the mutex and the log above.
    std::unique_ptr<ContentServer> content;
};

TEST_F(ContentEndToEndTest, TheFirstThemeIsFetchedCachedAndServedFromTheCacheOnceTheServerIsGone) {
    Provider();
    FetchAndCacheFirstTheme();
    {
        // The server logs a request before its response is sent, so the line is present once the
        // fetch has finished. The block frees the lock before the server is reset, as a worker
        // still logging would need it while the reset waits for that worker.
        std::lock_guard lock(mutex);
        ASSERT_FALSE(log.empty());
        EXPECT_THAT(log.back(),
                    HasSubstr("GET /" + FirstThemePath() + " 200 X-Client-Id=empty_user X-Session-Id="));
        // The server writes "-" for a header that did not come, so this shows that a session id
        // was really sent.
        EXPECT_THAT(log.back(), ::testing::Not(HasSubstr("X-Session-Id=-")));
    }

    // Stops the server and joins its threads, so from here on a theme can come only from what the
    // first run saved.
    content.reset();
    NextRun();
    UseHosts({DeadHost()});
    LevelsDataProvider& second = Provider();
    auto offline = second.LoadThemeFromServerAsync(FirstThemePath(), ContentFolder::ThemeGroup, nullptr);
    // An unreachable host gives an empty result, not an exception, unlike the undecryptable
    // documents in the last test.
    EXPECT_FALSE(Await(offline).has_value());
    auto cached = Cached();
    ASSERT_TRUE(cached.has_value());
    ASSERT_EQ(cached->themesdata_size(), 1);
    const pb::ThemeData& theme = cached->themesdata(0);
    EXPECT_EQ(theme.key(), 7001);
    EXPECT_EQ(theme.groupkey(), ContentFolder::ThemeGroup);
    ASSERT_EQ(theme.levels_size(), 2);
    EXPECT_EQ(theme.levels(0).solution(), "Bright fire");
    EXPECT_EQ(theme.levels(0).words(1).mask(), "..*...");
}

TEST_F(ContentEndToEndTest, EveryKindOfDocumentReachesTheGame) {
    // Asks for each kind of document through one provider. The expected counts and keys are those
    // of the sample sources, so a change there has to be followed here.
    LevelsDataProvider& levels = Provider();
    auto daily = levels.LoadDailyFromServerAsync(
        levels.GetDailyPath(ContentFolder::DailyGroup, engine::DateTime(2026, 3, 16)), nullptr);
    auto day = Await(daily);
    ASSERT_TRUE(day.has_value());
    EXPECT_EQ(day->levels_size(), 4);

    auto count = levels.LoadCountQuizFromServerAsync(nullptr);
    EXPECT_EQ(Await(count), 1);
    // With a count of 1, index 0 is the only quiz.
    auto quiz = levels.LoadQuizFromServerAsync(0, nullptr);
    auto loadedQuiz = Await(quiz);
    ASSERT_TRUE(loadedQuiz.has_value());
    EXPECT_EQ(loadedQuiz->key(), 7101);

    auto goals = levels.LoadDailyGoalsFromServerAsync(nullptr);
    auto loadedGoals = Await(goals);
    ASSERT_TRUE(loadedGoals.has_value());
    EXPECT_EQ(loadedGoals->goals_size(), 1);

    auto stamp = levels.GetThemeLastUpdateFromServerAsync(
        levels.GetThemeLastUpdatePath(ContentFolder::ThemeGroup, 7001), nullptr);
    // The same instant that ContentServer_test expects as the Last-Modified of theme 7001:
    // midnight UTC on 5 January 2026.
    EXPECT_EQ(Await(stamp), engine::DateTime(2026, 1, 5, 0, 0, 0, engine::DateTimeKind::Utc));
    auto lastIndex =
        levels.LoadMaxCountFromServerAsync(levels.GetThemesMaxCountPath(ContentFolder::ThemeGroup), nullptr);
    // The number is a last index and not a count: 0 here, while index 1, asked for next, already
    // gives the looped theme.
    EXPECT_EQ(Await(lastIndex), 0);
    // The second theme of the sequence is the looped one.
    auto looped = levels.LoadThemeFromServerAsync(levels.GetThemePath(ContentFolder::ThemeGroup, 1, -1),
                                                  ContentFolder::ThemeGroup, nullptr);
    auto loopedTheme = Await(looped);
    ASSERT_TRUE(loopedTheme.has_value());
    EXPECT_TRUE(loopedTheme->islooped());
}

TEST_F(ContentEndToEndTest, ABadDocumentIsRefusedAndTheCachedCopyStays) {
    LevelsDataProvider& levels = Provider();
    FetchAndCacheFirstTheme();
    std::string path = FirstThemePath();
    // Run after each bad answer to show that the refused document did not replace or empty the
    // cache. Its ASSERTs leave the lambda only.
    auto expectCacheKept = [&] {
        auto cached = Cached();
        ASSERT_TRUE(cached.has_value());
        ASSERT_EQ(cached->themesdata_size(), 1);
        EXPECT_EQ(cached->themesdata(0).levels(0).solution(), "Bright fire");
    };

    Misbehaviour wrongKey;
    wrongKey.wrongPassphrase = true;
    content->SetMisbehaviour(wrongKey);
    auto rekeyed = levels.LoadThemeFromServerAsync(path, ContentFolder::ThemeGroup, nullptr);
    // Refused by the padding check, or, about once in 256 salts, by the parse of the bytes a wrong key gives.
    EXPECT_ANY_THROW(Await(rekeyed));
    expectCacheKept();

    Misbehaviour truncating;
    truncating.truncate = true;
    // Replaces the whole setting, so the wrong pass phrase is off again and only the truncation is
    // tested.
    content->SetMisbehaviour(truncating);
    auto truncated = levels.LoadThemeFromServerAsync(path, ContentFolder::ThemeGroup, nullptr);
    // The server announces the full length and closes halfway. That counts as a failed transfer,
    // so the result is empty and nothing is thrown.
    EXPECT_FALSE(Await(truncated).has_value());
    expectCacheKept();

    // Back to plain answers, so that the damage below comes from the file alone. The server reads
    // the file anew for each request and needs no restart.
    content->SetMisbehaviour({});
    std::filesystem::path file = Tree() / path;
    std::string text;
    {
        std::ifstream in(file, std::ios::binary);
        text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // An 'A' becomes 'B' and any other character becomes 'A', so the text is sure to differ while
    // its length stays the same.
    text[text.size() / 2] = text[text.size() / 2] == 'A' ? 'B' : 'A';  // one damaged character
    // The temporary stream is closed at the end of this statement, so the whole text is on disk
    // before the next request.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    auto damaged = levels.LoadThemeFromServerAsync(path, ContentFolder::ThemeGroup, nullptr);
    EXPECT_ANY_THROW(Await(damaged));
    expectCacheKept();
}

}  // namespace
}  // namespace Quintavo::Content
