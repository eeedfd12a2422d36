/*
 * Runs the levels provider against a scripted content server and a cache folder under the app's
 * data path, and checks the request paths, the converted documents, the cache files and the choice
 * between cache and server. The provider is made on first use, so a test can place replies, group
 * keys and leftover files before anything reads them. Asynchronous calls return tasks that the
 * tests await, and the cache calls with no language argument need Initialize first. The group keys
 * are shared with the provider, so a test changes them in place between steps. The last fixture
 * starts the providers twice to show that the second start finds what the first one saved.
 */
#include "services/providers/LevelsDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/tools/PlayerPrefsExtensions.h"
#include "data/providers/DM.h"
#include "data/providers/ServerDataProvider.h"
#include "data/providers/ServerProvider.h"
#include "engine/errors/Errors.h"
#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/time/TimestampConversion.h"
#include "services/providers/ContentPaths.h"
#include "services/providers/testing/ContentServerFixture.h"
#include "services/reload/GlobalReinitService.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::net::testing::TestReply;
using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Preference key that records that the one-time cleanup of the daily-goals folder has run. The
// tests read the same stored entry as the provider, so the two spellings must stay equal.
constexpr const char* kCleanupFlag = "idgccck";

// Sets the key alone, which is enough because the tests tell quizzes apart by key.
pb::QuizData Quiz(std::int64_t key) {
    pb::QuizData quiz;
    quiz.set_key(key);
    return quiz;
}

// The server's JSON form of a quiz. The fixed themeIndex of 2 marks a quiz that was parsed from
// the server, since Quiz leaves that field unset.
std::string QuizDocument(std::int64_t key) {
    return R"({"key": )" + std::to_string(key) +
           R"(, "themeIndex": 2, "questions": {"1": {"question": "Q?"}}})";
}

class LevelsDataProviderTest : public testing::ContentServerFixture {
  protected:
    LevelsDataProviderTest() {
        keys->dailyGoalsGroup = "goals_en";
        keys->quizGroup = "quiz_en";
    }

    // The provider of the current run; a new one per run.
    LevelsDataProvider& Provider() {
        // Resetting the pointer makes the next call build a fresh provider, which stands for a new
        // run, while the keys and headers objects stay the same.
        if (!provider)
            provider = std::make_shared<LevelsDataProvider>(keys, headers);
        return *provider;
    }
    void Initialize(SystemLanguageOrvanta language = SystemLanguageOrvanta::English) {
        auto task = Provider().InitializeAsync(language);
        Await(task);
    }
    template <class Task>
    auto Run(Task task) {
        return Await(task);
    }

    // Relative paths start with the language folder, such as "English/themes"; an empty one names
    // the cache folder itself.
    std::string Cache(const std::string& relative) const {
        return JoinPath({app->PersistentDataPath(), "LocalContainer/cache", relative});
    }
    static bool Exists(const std::string& path) { return engine::io::FileExists(path); }

    // Held by the provider too, so a group changed here after construction is what the provider
    // sees at its next ReInit or request.
    std::shared_ptr<testing::FixedGroupKeys> keys = std::make_shared<testing::FixedGroupKeys>();
    std::shared_ptr<LevelsDataProvider> provider;
};

TEST_F(LevelsDataProviderTest, ServerPaths) {
    LevelsDataProvider& levels = Provider();
    EXPECT_EQ(levels.GetDailyPath("s", DateTime(2024, 3, 1, 0, 0, 0)), "db/dailygroup/s/2024-03-01");
    EXPECT_EQ(levels.GetThemePath("US_Balanced_4", 12, 1), "db/last-user-themegroup/US_Balanced_4/12/1");
    // 8800000001 does not fit in 32 bits (the unsigned limit is 4294967295), so this fails if the
    // key is narrowed on its way into the path.
    EXPECT_EQ(levels.GetPathForUniqueTheme("g", 8800000001), "db/themegroup-id/g/8800000001");
    EXPECT_EQ(levels.GetThemeLastUpdatePath("g", 5021), "db/themegroup/g/5021/lastupdate");
    EXPECT_EQ(levels.GetDailyLastUpdatePath("s", DateTime(2024, 3, 1, 0, 0, 0)),
              "db/dailygroup/s/2024-03-01/lastupdate");
    EXPECT_EQ(levels.GetThemesMaxCountPath("g"), "db/last-theme-index/g");
    // Remote group keys stay one segment.
    EXPECT_EQ(levels.GetThemePath("../../x?y", 0, 0), "db/last-user-themegroup/..%2F..%2Fx%3Fy/0/0");
    // Percent-encoding leaves dots alone, so a bare ".." would still be read as a step to the
    // parent folder. Its dots are escaped for that reason, while the key above keeps them because
    // its encoded slashes already make it an ordinary segment.
    EXPECT_EQ(levels.GetThemesMaxCountPath(".."), "db/last-theme-index/%2E%2E");
}

TEST_F(LevelsDataProviderTest, ServerLoadsConvertTheDocuments) {
    Serve(
        "db/last-user-themegroup/g/0/0",
        R"({"key": 7, "name": "Seas", "lang": "en", "lastupdate": 1000, "levels": [{"key": 70, "phrase": "Salt"}]})");
    Serve("db/dailygroup/d/2024-03-01",
          R"({"key": "2024-03-01", "name": "Friday", "lang": "en", "lastUpdate": 2000})");
    Serve("db/last-theme-index/g", "14");
    // Milliseconds since the epoch: 3600000 is one hour, hence the expected 01:00 UTC on the first
    // day of 1970.
    Serve("db/themegroup/g/7/lastupdate", "3600000");
    // The daily goals arrive as a serialized Protocol Buffers message, unlike the JSON and
    // plain-number replies above.
    ServeRaw("db/dailygoalgroup/goals_en", TestReply().Body([] {
        pb::DailyGoalsConfig config;
        config.set_daystoreducelevel(3);
        return config.SerializeAsString();
    }()));
    LevelsDataProvider& levels = Provider();

    std::optional<pb::ThemeData> theme =
        Run(levels.LoadThemeFromServerAsync(levels.GetThemePath("g", 0, 0), "g", nullptr));
    ASSERT_TRUE(theme);
    EXPECT_EQ(theme->name(), "Seas");
    EXPECT_EQ(theme->groupkey(), "g");
    EXPECT_EQ(theme->levels(0).phrase(), "Salt");
    // Same path, other group argument: the group key of the result comes from the argument and not
    // from the path or the document, which has none.
    EXPECT_EQ(
        Run(levels.LoadThemeFromServerAsyncWithRetryPolicy(levels.GetThemePath("g", 0, 0), "g2", nullptr))
            ->groupkey(),
        "g2");
    // No reply is set for this path, so the plain load answers with nothing. The retrying form is
    // used only where a reply exists.
    EXPECT_FALSE(Run(levels.LoadThemeFromServerAsync(levels.GetThemePath("g", 1, 0), "g", nullptr)));

    std::optional<pb::DailyData> daily = Run(
        levels.LoadDailyFromServerAsync(levels.GetDailyPath("d", DateTime(2024, 3, 1, 0, 0, 0)), nullptr));
    ASSERT_TRUE(daily);
    // The text key "2024-03-01" becomes a timestamp at midnight UTC.
    EXPECT_EQ(engine::FromTimestamp(daily->key()), DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    // The document's 2000 is in milliseconds, so the timestamp holds 2 seconds.
    EXPECT_EQ(daily->lastupdate().seconds(), 2);

    EXPECT_EQ(Run(levels.LoadMaxCountFromServerAsync(levels.GetThemesMaxCountPath("g"), nullptr)), 14);
    // A missing counter reads as 0, so a caller cannot tell it from a stored 0.
    EXPECT_EQ(Run(levels.LoadMaxCountFromServerAsync(levels.GetThemesMaxCountPath("none"), nullptr)), 0);
    EXPECT_EQ(Run(levels.GetThemeLastUpdateFromServerAsync(levels.GetThemeLastUpdatePath("g", 7), nullptr)),
              DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(Run(levels.LoadDailyGoalsFromServerAsync(nullptr))->daystoreducelevel(), 3);
}

TEST_F(LevelsDataProviderTest, FourCacheFilesPerLanguageAndReInitMovesToAnother) {
    Initialize(SystemLanguageOrvanta::English);
    for (const char* folder :
         {"English/themes", "English/daily_themes", "English/quizzes", "English/days_goals/goals_en"})
        EXPECT_TRUE(engine::io::FolderExists(Cache(folder))) << folder;

    pb::ActualThemesList themes;
    themes.add_themesdata()->set_name("English theme");
    EXPECT_TRUE(Run(Provider().SaveCachedThemesAsync(themes)));
    EXPECT_TRUE(Run(Provider().SaveCachedDailyAsync(pb::ActualDailyList())));
    // The second argument does not pick a file: the save with 6 below replaces this one, and the
    // later load with 5 gives quiz 2.
    EXPECT_TRUE(Run(Provider().SaveCachedQuizAsync(Quiz(1), 5)));
    EXPECT_TRUE(Run(Provider().SaveCachedQuizAsync(Quiz(2), 6)));  // one quiz file, whatever the key
    EXPECT_TRUE(Run(Provider().SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig())));
    for (const char* file :
         {"English/themes/cached_themes.bin", "English/daily_themes/cached_daily.bin",
          "English/quizzes/cached_quiz.bin", "English/days_goals/goals_en/cached_goals.bin"})
        EXPECT_TRUE(Exists(Cache(file))) << file;
    EXPECT_EQ(Run(Provider().LoadCachedQuizAsync(5))->key(), 2);

    // Set before ReInit, so that the goals folder is built from the new group as well as the new
    // language.
    keys->dailyGoalsGroup = "goals_de";
    Run(Provider().ReInit(SystemLanguageOrvanta::German));
    // The German folders hold no files yet. Nothing must come through from the English cache,
    // which stays on disk and is read again after the switch back.
    EXPECT_FALSE(Run(Provider().LoadCachedThemesAsync()));
    EXPECT_FALSE(Run(Provider().LoadCachedQuizAsync(5)));
    EXPECT_TRUE(Run(Provider().SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig())));
    EXPECT_TRUE(Exists(Cache("German/days_goals/goals_de/cached_goals.bin")));
    EXPECT_TRUE(Exists(Cache("English/themes/cached_themes.bin")));

    Run(Provider().ReInit(SystemLanguageOrvanta::English));
    EXPECT_EQ(Run(Provider().LoadCachedThemesAsync())->themesdata(0).name(), "English theme");
    // Registered once, by the first initialisation.
    EXPECT_EQ(Services::Reload::GlobalReinitService::ReinitableEntities().size(), 1u);
}

TEST_F(LevelsDataProviderTest, TheLanguageFormOfTheQuizSaveWorksBeforeInitialisation) {
    // This overload takes a language instead of an index and points the quiz cache at that
    // language's folder, so it needs no earlier Initialize.
    EXPECT_TRUE(Run(Provider().SaveCachedQuizAsync(Quiz(4), SystemLanguageOrvanta::Turkish)));
    EXPECT_TRUE(Exists(Cache("Turkish/quizzes/cached_quiz.bin")));
    // Loads follow the folder set by the last save, here the Turkish one.
    EXPECT_EQ(Run(Provider().LoadCachedQuizAsync(0))->key(), 4);

    Initialize(SystemLanguageOrvanta::English);  // points the quiz cache at the current language again
    // The English folder has no quiz, so the one saved for Turkish is no longer found.
    EXPECT_FALSE(Run(Provider().LoadCachedQuizAsync(0)));
}

TEST_F(LevelsDataProviderTest, CacheOperationsBeforeInitialisationFailNamingThem) {
    LevelsDataProvider& levels = Provider();
    // The call itself does not throw. The error is kept in the task and comes out when the task is
    // awaited, so both tasks can be started before either is checked.
    auto themes = levels.LoadCachedThemesAsync();
    auto goals = levels.SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig());
    try {
        Await(themes);
        // Reached only if the load ends without an error. The explicit try block is there because
        // the message has to name the operation, which EXPECT_THROW does not check.
        ADD_FAILURE() << "loaded";
    } catch (const engine::InvalidOperationError& error) {
        EXPECT_THAT(error.what(), HasSubstr("LoadCachedThemesAsync"));
    }
    EXPECT_THROW(Await(goals), engine::InvalidOperationError);
    // Not a task, so the error leaves the call directly.
    EXPECT_THROW(levels.RemoveLocalLevelInfo(1), engine::InvalidOperationError);
}

TEST_F(LevelsDataProviderTest, RemovingDeletesTheCacheFileAndItsTmpTwin) {
    Initialize();
    Run(Provider().SaveCachedThemesAsync(pb::ActualThemesList()));
    Run(Provider().SaveCachedQuizAsync(Quiz(1), 1));
    // The twins are written by hand because the saves above need not leave one. A loader that
    // falls back to the ".tmp" twin, as ProtobufDataProvider does, could bring removed data back
    // if only the main file went.
    for (const char* file : {"English/themes/cached_themes.bin", "English/quizzes/cached_quiz.bin"})
        engine::io::WriteAllText(Cache(file) + ".tmp", "left over");

    // No saved item has key 99. Each removal still deletes its whole cache file, whatever key it
    // is given.
    Provider().RemoveLocalLevelInfo(99);
    Provider().RemoveCachedQuiz(99);
    for (const char* file : {"English/themes/cached_themes.bin", "English/quizzes/cached_quiz.bin"}) {
        EXPECT_FALSE(Exists(Cache(file))) << file;
        EXPECT_FALSE(Exists(Cache(file) + ".tmp")) << file;
    }
    Provider().CancelServerLoadLevelInfo(99);  // holds no control: nothing to cancel
}

// Covers the choice LoadQuizData makes. A cached quiz whose key differs from the last opened one
// is still unplayed and is given at once; an equal key means it is used up and the server is asked
// for the given index. Each test starts initialised for English with no cached quiz.
class LevelsQuizTest : public LevelsDataProviderTest {
  protected:
    LevelsQuizTest() { Initialize(); }

    std::optional<pb::QuizData> LoadQuiz(std::int32_t index, std::int64_t lastKey) {
        return Run(Provider().LoadQuizData(index, lastKey, nullptr));
    }
    // Goes through the provider's own load, so it shows what a later call would find. An empty
    // result means no cached quiz.
    std::optional<std::int64_t> CachedKey() {
        std::optional<pb::QuizData> cached = Run(Provider().LoadCachedQuizAsync(0));
        return cached ? std::optional<std::int64_t>(cached->key()) : std::nullopt;
    }
    // Counts requests for index 3 only, the index these tests ask for.
    int QuizRequests() const { return server.RequestCount("GET", "/db/quizegroup/quiz_en/3"); }
};

TEST_F(LevelsQuizTest, WithoutACacheTheServersQuizIsCachedAndGiven) {
    Serve("db/quizegroup/quiz_en/3", QuizDocument(30));
    EXPECT_EQ(LoadQuiz(3, 0)->key(), 30);
    EXPECT_EQ(CachedKey(), 30);
}

TEST_F(LevelsQuizTest, ACachedQuizOfAnotherKeyIsGivenWithoutARequest) {
    Serve("db/quizegroup/quiz_en/3", QuizDocument(30));
    Run(Provider().SaveCachedQuizAsync(Quiz(20), 2));
    // Cached key 20 against last key 19: they differ, so quiz 20 is returned and the server's quiz
    // 30 is not fetched.
    EXPECT_EQ(LoadQuiz(3, 19)->key(), 20);
    EXPECT_EQ(QuizRequests(), 0);
}

TEST_F(LevelsQuizTest, TheLastOpenedQuizIsReplacedByTheServersNext) {
    Serve("db/quizegroup/quiz_en/3", QuizDocument(30));
    Run(Provider().SaveCachedQuizAsync(Quiz(20), 2));
    // Cached key 20 equals last key 20, so quiz 3 is requested and its key 30 replaces 20 in the
    // cache.
    std::optional<pb::QuizData> quiz = LoadQuiz(3, 20);
    EXPECT_EQ(quiz->key(), 30);
    EXPECT_EQ(quiz->themeindex(), 2);
    EXPECT_EQ(CachedKey(), 30);
}

TEST_F(LevelsQuizTest, NothingFromTheServerKeepsTheCache) {
    Run(Provider().SaveCachedQuizAsync(Quiz(20), 2));
    // No reply is set, so the one request brings nothing. The used-up quiz is not handed out again
    // as a substitute, but it also is not deleted.
    EXPECT_FALSE(LoadQuiz(3, 20));
    EXPECT_EQ(QuizRequests(), 1);
    EXPECT_EQ(CachedKey(), 20);
}

TEST_F(LevelsQuizTest, ANegativeIndexGivesNothingWithoutARequest) {
    Run(Provider().SaveCachedQuizAsync(Quiz(20), 2));
    // With index 3 these keys would give the cached quiz 20. The negative index rules that out as
    // well as the request.
    EXPECT_FALSE(LoadQuiz(-1, 19));
    EXPECT_TRUE(server.Requests().empty());
}

TEST_F(LevelsQuizTest, TheQuizCountIsMinusOneWhenItCannotServeAsADivisor) {
    Serve("db/quizegroup/quiz_en/count", R"({"count": 7})");
    EXPECT_EQ(Run(Provider().LoadCountQuizFromServerAsync(nullptr)), 7);
    Serve("db/quizegroup/quiz_en/count", R"({"count": 0})");
    // A count of 0 would break a division or remainder by it, so it is reported as -1, just like a
    // failed request.
    EXPECT_EQ(Run(Provider().LoadCountQuizFromServerAsync(nullptr)), -1);
    ServeRaw("db/quizegroup/quiz_en/count", TestReply().Status(404));
    EXPECT_EQ(Run(Provider().LoadCountQuizFromServerAsync(nullptr)), -1);

    keys->quizGroup = "";
    // Taken after the earlier requests, so the comparison shows that an empty group sends nothing
    // at all.
    const std::size_t requests = server.Requests().size();
    EXPECT_EQ(Run(Provider().LoadCountQuizFromServerAsync(nullptr)), -1);
    EXPECT_EQ(server.Requests().size(), requests);
}

TEST_F(LevelsDataProviderTest, TheGoalsCleanupDeletesTheFirstGoalsFolderOnce) {
    const std::string goals = Cache("English/days_goals/goals_en");
    // A nested folder besides the file shows that the cleanup deletes the whole tree and not just
    // the cache file.
    engine::io::CreateFolder(goals + "/old");
    engine::io::WriteAllText(goals + "/cached_goals.bin", "stale");
    Initialize();
    EXPECT_FALSE(Exists(goals + "/cached_goals.bin"));
    EXPECT_FALSE(engine::io::FolderExists(goals + "/old"));
    EXPECT_TRUE(engine::io::FolderExists(goals));  // made again for the cache
    EXPECT_TRUE(Orvanta::Core::Tools::Extensions::PlayerPrefsExtensions::GetBool(kCleanupFlag));

    Run(Provider().SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig()));
    // Runs the initialisation again with the flag already set. The new goals file must survive, as
    // a cleanup on every start would wipe the cache each time.
    Run(Provider().ReInit(SystemLanguageOrvanta::English));
    EXPECT_TRUE(Exists(goals + "/cached_goals.bin"));
}

TEST_F(LevelsDataProviderTest, WithoutAGoalsFolderTheCleanupOnlySetsTheFlag) {
    Initialize();
    // Read as an integer to pin the stored form of the flag: true is kept as 1.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(kCleanupFlag), 1);
}

TEST_F(LevelsDataProviderTest, AnEmptyGoalsKeyPutsTheCacheIntoDaysGoalsWhichTheCleanupEmpties) {
    keys->dailyGoalsGroup = "";
    // With an empty key the goals folder is days_goals itself, so the cleanup also takes the
    // folders of other groups inside it.
    engine::io::CreateFolder(Cache("English/days_goals/other_group"));
    Initialize();
    EXPECT_FALSE(engine::io::FolderExists(Cache("English/days_goals/other_group")));
    EXPECT_TRUE(Run(Provider().SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig())));
    EXPECT_TRUE(Exists(Cache("English/days_goals/cached_goals.bin")));
}

TEST_F(LevelsDataProviderTest, AGoalsKeyThatIsNoPlainNameIsRefused) {
    // The folder that "../kept" would reach from days_goals. If such a key were joined into the
    // path, the cleanup would delete it.
    engine::io::CreateFolder(Cache("English/kept"));
    for (const char* key : {"..", ".", "../kept", "a/b", "a\\b", "tab\there"}) {
        SCOPED_TRACE(key);
        keys->dailyGoalsGroup = key;
        // A new provider for each key, so that every pass goes through a first initialisation; the
        // log capture is new as well, so an earlier key's error cannot satisfy the check.
        provider.reset();
        engine::ScopedLogCapture log;
        Initialize();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "daily-goals cache is not used"));
        // After a refused key the goals calls answer false or nothing. They do not throw as they
        // do before initialisation.
        EXPECT_FALSE(Run(Provider().SaveCachedDailyGoalsAsync(pb::DailyGoalsConfig())));
        EXPECT_FALSE(Run(Provider().LoadCachedDailyGoalsAsync()));
        EXPECT_TRUE(engine::io::FolderExists(Cache("English/kept")));
        EXPECT_FALSE(engine::PlayerPrefs::HasKey(kCleanupFlag));  // the cleanup waits for a usable key
    }
    // Checked once after all keys: not even the parent folder was made for any of them.
    EXPECT_FALSE(engine::io::FolderExists(Cache("English/days_goals")));
}

TEST_F(LevelsDataProviderTest, RemoveListLastModifiedIsKeptUnderRllm) {
    // With no stored value the date reads as MinValue, which is older than any real date. Neither
    // the getter nor the setter needs Initialize.
    EXPECT_EQ(Provider().RemoveListLastModified(), DateTime::MinValue);
    const DateTime date(2025, 6, 1, 12, 0, 0, DateTimeKind::Utc);
    Provider().SetRemoveListLastModified(date);
    EXPECT_TRUE(engine::PlayerPrefs::HasKey("rllm"));
    EXPECT_EQ(Provider().RemoveListLastModified(), date);
}

// What the start-up does with a fresh, empty data folder, and what the next start finds.
class FreshDataFolderTest : public LevelsDataProviderTest {
  protected:
    // Names the test server as main host, from which servers.json is fetched, and adds one
    // configured default host.
    class ServerList final : public Orvanta::Core::DataManager::Provider::IServerListConfig {
      public:
        explicit ServerList(std::string mainHost) : _mainHost(std::move(mainHost)) {}
        std::string GetServersMainHostUrl() const override { return _mainHost; }
        std::vector<std::string> GetServerDefaultUrls() const override {
            return {"https://default.example/"};
        }

      private:
        std::string _mainHost;
    };

    // The host list is settled before the levels provider is initialised, as in a start of the app
    // with both.
    void StartProviders() {
        Orvanta::Core::DataManager::Provider::ServerDataProvider servers(
            std::make_shared<ServerList>(server.Url("/")));
        auto hosts = servers.InitializeAsync();
        Await(hosts);
        Initialize();
    }
};

TEST_F(FreshDataFolderTest, EveryFileTheProvidersSaveLandsAndIsReadBack) {
    // Makes sure the fixture has not created the cache folder, or the test would not show that the
    // providers create it.
    ASSERT_FALSE(engine::io::FolderExists(Cache("")));
    ServeRaw("servers.json", TestReply().Body(R"({"servers": ["https://content.example/"]})"));
    StartProviders();
    // The host list may reach the disk after InitializeAsync has answered, so frames are stepped
    // until the file is there. Without this the next run could start before it is saved.
    StepUntil([] {
        return engine::io::FileExists(
            JoinPath({Orvanta::Core::DataManager::DM::PersistentPath(), "LocalContainer/cache/servers.bin"}));
    });
    pb::ActualThemesList themes;
    themes.add_themesdata()->set_key(1);
    pb::ActualDailyList daily;
    (*daily.mutable_dailydata())[5].set_name("day");
    pb::DailyGoalsConfig goals;
    goals.set_daystoincreaselevel(2);
    EXPECT_TRUE(Run(Provider().SaveCachedThemesAsync(themes)));
    EXPECT_TRUE(Run(Provider().SaveCachedDailyAsync(daily)));
    EXPECT_TRUE(Run(Provider().SaveCachedQuizAsync(Quiz(3), 0)));
    EXPECT_TRUE(Run(Provider().SaveCachedDailyGoalsAsync(goals)));

    NextRun();
    provider.reset();
    // The main host now fails, so content.example can only come from the saved servers.bin.
    server.SetReply("/servers.json", TestReply().Status(503));
    StartProviders();
    EXPECT_THAT(Orvanta::Core::DataManager::Provider::ServerProvider::GetDatabaseHosts(
                    Orvanta::Core::DataManager::Provider::ServerProvider::DEFAULT_SERVICE_ID),
                ElementsAre("https://content.example/", "https://default.example/"));  // the cached, then the configured
    // These loads go through a new provider, so the values come from the files and not from the
    // memory of the first run.
    EXPECT_EQ(Run(Provider().LoadCachedThemesAsync())->themesdata(0).key(), 1);
    EXPECT_EQ(Run(Provider().LoadCachedDailyAsync())->dailydata().at(5).name(), "day");
    EXPECT_EQ(Run(Provider().LoadCachedQuizAsync(0))->key(), 3);
    EXPECT_EQ(Run(Provider().LoadCachedDailyGoalsAsync())->daystoincreaselevel(), 2);
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
