#include "migration/services/MigrationReactToEngineService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/Files.h"
#include "engine/log/Log.h"
#include "engine/prefs/PlayerPrefs.h"
#include "gametools/GameConstants.h"
#include "migration/testing/ConversionFixture.h"
#include "model/user/UserDataMasks.h"
#include "ui/localization/AppLocalization.h"

namespace Client::Scripts::React::Testing {
namespace {

using Orvanta::Localizations::SystemLanguageOrvanta;
using Services::MigrationReactToEngineService;
namespace pb = com::orvanta::quintavo;

constexpr const char* Mpk = Client::GameConstants::Migration::MigrationPrefsKey;

ThemeSample Theme(std::int64_t key, std::int32_t index) {
    ThemeSample theme;
    theme.Key = key;
    theme.ThemeIndex = index;
    theme.Name = "Theme " + std::to_string(key);
    return theme;
}

// A French player who also played English: French is in play, English lies in the backups.
LegacyFolderSample Player(const std::string& language) {
    LegacyFolderSample folder;
    folder.Language = language;
    folder.Themes.ThemeIndex = 3;
    folder.Themes.TodayThemes = {Theme(1001, 2), Theme(1002, 3), Theme(1003, 4)};
    folder.ThemeFiles = {Theme(1002, 3), Theme(1003, 4)};
    folder.Goals.Date = "05-03";
    return folder;
}

class ConversionRunTest : public ConversionFixture {
  protected:
    void WriteTwoLanguages() {
        Write(SampleFolder(Player("fr"), LegacyForm::Plain));
        LegacyFolderSample english = Player("en");
        english.Themes.ModeLevels = 11;
        Write(LanguageFiles(english, LegacyForm::Plain));
    }
    static bool Flag(const char* key) { return engine::PlayerPrefs::GetInt(key, 0) != 0; }
};

TEST_F(ConversionRunTest, AWholeFolderGivesEachLanguagesProgressTheUserFileTheCachesAndTheFlag) {
    WriteTwoLanguages();
    Run();

    const auto french = Progress(SystemLanguageOrvanta::French);
    const auto english = Progress(SystemLanguageOrvanta::English);
    ASSERT_TRUE(french);
    ASSERT_TRUE(english);
    EXPECT_EQ(french->language(), static_cast<int>(SystemLanguageOrvanta::French));
    EXPECT_EQ(french->totalcompletedthemeslevels(), 57);
    EXPECT_EQ(english->totalcompletedthemeslevels(), 11);
    EXPECT_EQ(french->currentthemeindex(), 3);
    EXPECT_EQ(french->themeindexforloading(), 4);
    ASSERT_TRUE(french->has_dailychallengeprogress()) << "the sample's day is today";
    ASSERT_EQ(french->dailychallengeprogress().completedthemes_size(), 1);
    EXPECT_EQ(french->dailychallengeprogress().completedthemes(0).key(), 1001);
    EXPECT_EQ(french->dailychallengeprogress().completedthemes(0).groupkey(), "main_fr");
    EXPECT_EQ(french->leaderboarddata().user().score(), 1250);
    EXPECT_EQ(french->leaderboarddata().bots_size(), 2);
    EXPECT_TRUE(engine::io::FileExists(DataPath("cache/French/themes/cached_themes.bin")));
    EXPECT_TRUE(engine::io::FileExists(DataPath("cache/English/themes/cached_themes.bin")));
    EXPECT_TRUE(engine::io::FileExists(DataPath("cache/French/days_goals/daily_fr/cached_goals.bin")));

    const auto user = User();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->username(), "Ada");
    EXPECT_EQ(user->fontsize(), pb::Middle);
    EXPECT_EQ(user->timegivefreehint(), 1700000000000);
    EXPECT_TRUE(user->keyboardtypes().contains(static_cast<int>(SystemLanguageOrvanta::French)));
    EXPECT_TRUE(user->keyboardtypes().contains(static_cast<int>(SystemLanguageOrvanta::English)));
    EXPECT_TRUE(pb::IsShowedTutorialClasses(*user));

    EXPECT_EQ(with->hints->Get(), 12);
    EXPECT_EQ(with->fiftyFifty->Get(), 3);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cml"), 240);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("slc"), 240);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("session_id_key"), 17);
    EXPECT_FALSE(with->audio->SfxEnabled);
    EXPECT_EQ(engine::PlayerPrefs::GetString("abgn"), "b");
    EXPECT_TRUE(Flag("cpa_condition_met"));
    EXPECT_TRUE(Flag(Mpk));
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{"migration_start", "migration_end"}));
}

TEST_F(ConversionRunTest, AFinishedRunOrAFolderWithoutAppDocumentConvertsNothing) {
    Run();  // nothing there
    EXPECT_TRUE(Flag(Mpk));
    EXPECT_TRUE(analytics->Events.empty());

    WriteTwoLanguages();
    Run();  // the flag is set: nothing is read
    EXPECT_FALSE(User());
    EXPECT_TRUE(analytics->Events.empty());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("hhh"));
}

TEST_F(ConversionRunTest, AnUnsupportedLanguageRepeatsTheRunWithoutUndoingWhatWasPlayedMeanwhile) {
    LegacyFolderSample folder = Player("fr");
    folder.App.InitLevelsLang = "nl";
    Write(SampleFolder(folder, LegacyForm::Plain));
    Run();
    EXPECT_EQ(with->hints->Get(), 12);
    EXPECT_FALSE(Flag(Mpk));
    EXPECT_FALSE(User());
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"migration_start"});

    with->hints->Set(4, true);  // the player spends hints before the next start
    folder.App.InitLevelsLang = "fr";
    Write(SampleFolder(folder, LegacyForm::Plain));
    Run();
    EXPECT_EQ(with->hints->Get(), 4);
    EXPECT_TRUE(Progress(SystemLanguageOrvanta::French));
    EXPECT_TRUE(Flag(Mpk));
    EXPECT_EQ(analytics->Events, (std::vector<std::string>{"migration_start", "migration_end"}));
}

TEST_F(ConversionRunTest, AFailedSaveLeavesTheFlagUnsetAndTheNextStartFinishes) {
    WriteTwoLanguages();
    engine::io::CreateFolder(DataPath(""));
    engine::io::WriteAllText(DataPath("saves"), "a file where the saves folder goes");
    {
        engine::ScopedLogCapture log;
        Run();
        EXPECT_TRUE(log->Contains(engine::LogLevel::Error, "cannot save"));
    }
    EXPECT_FALSE(Flag(Mpk));
    EXPECT_EQ(analytics->Events, std::vector<std::string>{"migration_start"});

    engine::io::DeleteFile(DataPath("saves"));
    with->hints->Set(5, true);
    Run();
    EXPECT_TRUE(Progress(SystemLanguageOrvanta::English));
    EXPECT_TRUE(Flag(Mpk));
    EXPECT_EQ(with->hints->Get(), 5);
}

TEST_F(ConversionRunTest, OneBadFileAmongGoodOnesSkipsOnlyWhatNeededIt) {
    struct Case {
        const char* name;
        std::vector<LegacyFile> damage;
        bool french;
        bool english;
    };
    const std::vector<Case> cases{
        {"a day key that is no date in the English backup",
         {{BackupPath("en", "themes"), R"({"themesDaily":{"daysProgress":{"5 March":7}}})"}},
         true,
         false},
        {"malformed JSON text inside the French level document",
         {{PersistPath("persist-level"), R"({"symbols":"{not json"})"}},
         false,
         true},
        {"a malformed goals configuration",
         {{PersistPath("persist-remoteConfig"), R"({"dailyGoalsConfig":"{oops"})"}},
         true,
         true},
        {"an unreadable quiz document",
         {{PersistPath("persist-quiz"), R"({"localizedQuizData":"[1"})"}},
         true,
         true},
        {"a damaged tutorial document", {{PersistPath("persist-tutorial"), "{{{"}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        engine::io::DeleteFolder(DataPath(""));
        WriteTwoLanguages();
        Write(c.damage);
        engine::ScopedLogCapture log;
        Run();
        EXPECT_EQ(Progress(SystemLanguageOrvanta::French).has_value(), c.french);
        EXPECT_EQ(Progress(SystemLanguageOrvanta::English).has_value(), c.english);
        EXPECT_TRUE(User());
        EXPECT_TRUE(Flag(Mpk));
    }
}

TEST_F(ConversionRunTest, ADamagedTutorialCountsAsFinishedAndIsRewritten) {
    WriteTwoLanguages();
    Write(PersistPath("persist-tutorial"), "{{{");
    Run();
    const auto user = User();
    ASSERT_TRUE(user);
    EXPECT_TRUE(pb::IsTutorialCompleted(*user));
    EXPECT_TRUE(pb::IsShowedTutorialLock4(*user));
    EXPECT_TRUE(pb::IsShowedTutorialBook(*user));
    // The counters take the completed tutorial as one more level.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("cml"), 241);
    const std::string rewritten = engine::io::ReadAllText(legacy / "persistStore/persist-tutorial");
    EXPECT_NE(rewritten.find("\"isTutorialComplete\": \"true\""), std::string::npos) << rewritten;
}

TEST_F(ConversionRunTest, ALanguageTheUrlConfigurationDoesNotNameKeepsItsProgressButNoGoalsCache) {
    LegacyFolderSample folder = Player("fr");
    folder.RemoteConfig.Urls = std::vector<UrlsSample>{UrlsSample{}};  // English only
    Write(SampleFolder(folder, LegacyForm::Plain));
    Run();
    EXPECT_TRUE(Progress(SystemLanguageOrvanta::French));
    EXPECT_FALSE(engine::io::FolderExists(DataPath("cache/French/days_goals")));
    EXPECT_TRUE(Flag(Mpk));
}

TEST_F(ConversionRunTest, CountersComeFromTheAppTotalOrTheSumOverLanguages) {
    struct Case {
        std::string totalLevels;
        bool tutorialDone;
        std::int32_t expected;
    };
    // French 57 theme levels; English 11; the daily sample's levels and the quizzes add to each.
    const std::vector<Case> cases{
        {"15", false, 15}, {"15", true, 16}, {"0", false, -1}, {"-3", true, -1}, {"abc", false, -1}};
    std::int32_t sum = -1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.totalLevels);
        engine::PlayerPrefs::DeleteAll();
        LegacyFolderSample folder = Player("fr");
        folder.App.TotalLevels = c.totalLevels;
        folder.Tutorial.IsTutorialComplete = c.tutorialDone;
        Write(SampleFolder(folder, LegacyForm::Plain));
        Run();
        const auto french = Progress(SystemLanguageOrvanta::French);
        ASSERT_TRUE(french);
        sum = french->totalcompletedthemeslevels() + french->totalcompleteddailylevels() +
              french->quizzezuserprogressdata().totalcompletedquizzes() + (c.tutorialDone ? 1 : 0);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("cml"), c.expected < 0 ? sum : c.expected);
        EXPECT_EQ(engine::PlayerPrefs::GetInt("slc"), c.expected < 0 ? sum : c.expected);
    }
}

TEST_F(ConversionRunTest, ClassesFollowTheCompletedQuizzes) {
    struct Case {
        std::int32_t quizzes;
        pb::ClassType userClass;
        std::vector<pb::ClassState> firstThree;
        std::vector<std::int32_t> targets;
    };
    const std::vector<Case> cases{
        {0, pb::CLASS_J, {pb::InProgress, pb::IsBlocked, pb::IsBlocked}, {0, 0, 0}},
        {4, pb::CLASS_H, {pb::Achieved, pb::Achieved, pb::InProgress}, {1, 2, 1}},
        {235, pb::CLASS_SENIOR_MAGISTER, {pb::Achieved, pb::Achieved, pb::Achieved}, {1, 2, 3}},
        {900, pb::CLASS_SENIOR_MAGISTER, {pb::Achieved, pb::Achieved, pb::Achieved}, {1, 2, 3}},
    };
    std::int32_t total = 0;
    for (const auto& [index, count] : service->ClassTypeToLevelMap())
        total += count;
    EXPECT_EQ(total, 235);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.quizzes);
        const pb::ClassesProgressData classes = service->GetClassesProgressData(c.quizzes);
        EXPECT_EQ(classes.userclass(), c.userClass);
        ASSERT_EQ(classes.classesdata_size(), 19);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(classes.classesdata(i).value().status(), c.firstThree[i]);
            EXPECT_EQ(classes.classesdata(i).value().targetvalue(), c.targets[i]);
            EXPECT_EQ(classes.classesdata(i).value().maxvalue(), i + 1);
        }
        EXPECT_EQ(classes.classesdata(18).value().maxvalue(), 28);
    }
}

TEST_F(ConversionRunTest, TheQuizOfTheLanguageIsCarriedWithItsAnswersAndCachedQuiz) {
    LegacyFolderSample folder = Player("en");
    folder.App.InitLevelsLang = "en";
    folder.Quiz.Languages[0].CurrAnswersState = {"inactive", "checked", "inactive", "active"};
    Write(SampleFolder(folder, LegacyForm::Plain));
    Run();
    const auto english = Progress(SystemLanguageOrvanta::English);
    ASSERT_TRUE(english);
    const auto& quiz = english->quizzesprogressdata();
    EXPECT_EQ(quiz.key(), 300);
    EXPECT_EQ(std::vector<int>(quiz.wronganswers().begin(), quiz.wronganswers().end()),
              (std::vector<int>{0, 2}));
    EXPECT_EQ(quiz.chooseanswer(), 1);
    EXPECT_TRUE(quiz.usedbooster());
    EXPECT_EQ(english->quizzezuserprogressdata().lastopenquizkey(), 12);
    EXPECT_EQ(english->quizzezuserprogressdata().totalcompletedquizzes(), 4);
    EXPECT_EQ(english->classesprogressdata().userclass(), pb::CLASS_H);

    folder.Quiz.Languages[0].LastOpenedQuizId.reset();
    engine::PlayerPrefs::DeleteAll();
    Write(SampleFolder(folder, LegacyForm::Plain));
    Run();
    EXPECT_EQ(Progress(SystemLanguageOrvanta::English)->quizzezuserprogressdata().lastopenquizkey(), -1);
    EXPECT_EQ(Progress(SystemLanguageOrvanta::English)->quizzezuserprogressdata().totalcompletedquizzes(), 0);
}

}  // namespace
}  // namespace Client::Scripts::React::Testing
