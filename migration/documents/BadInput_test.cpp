/*
 * Drives the document readers from two sides. Hand-made and damaged texts go through
 * ReadAsEveryDocument, which must let nothing escape, and the untouched files of a composed sample
 * folder go through the one reader picked by their path. Both tests get their files from
 * SampleFolder, which returns path and text pairs for one LegacyForm. Neither looks at the values
 * read: a reading passes when it does not throw, so wrong values have to be caught by tests of the
 * single documents.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "migration/fixtures/EveryReader.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/fixtures/ReadDocument.h"

namespace Client::Scripts::React::Testing {
namespace {

// Outside input of every kind reaches the readers: each gives a default or the migration's one error, and
// nothing else escapes (a crash or another exception fails the test; the sanitizers watch the rest).
TEST(BadInputTest, EveryReaderTakesMalformedInputWithADefaultOrOneClearError) {
    // The list mixes broken JSON, valid JSON of the wrong top-level kind, invalid UTF-8, a lone
    // surrogate and nesting deep enough to exhaust the stack of a parser that recurses without a
    // limit. The numbers sit just or far outside a type's range: 2147483648 is one more than the
    // largest signed 32-bit integer, 18446744073709551616 one more than the largest unsigned
    // 64-bit integer, and 1e400 exceeds a double. Some faults lie in JSON text held inside a
    // string, so the outer document parses and only a second parse can meet them.
    std::vector<std::string> inputs{
        "",
        "null",
        "{",
        "[]",
        "\"text\"",
        "12",
        R"({"_persist":{"version":99999999999}})",
        R"({"hints":1e400,"sessionCounter":-99999999999999999999})",
        R"({"theme":"{\"levels\":[{\"key\":18446744073709551616}]}","localizedQuizData":"{\"en\":7}"})",
        R"({"symbols":"{\"c1\":[[[[]]]]}","solutionWords":"[1,2","tableWordsLength":2147483648})",
        "{\"phrase\":\"\xff\xfe\",\"lang\":\"\xc3\"}",
        "{\"phrase\":\"\\ud800\"}",
        std::string(100000, '[') + std::string(100000, ']'),
        "{\"theme\":\"" + std::string(5000, '[') + "\"}",
        std::string(R"({"todayThemes":")") + std::string(200, '[') + std::string(200, ']') + "\"}",
        R"({"levels":{"Hints_Used":[1],"nope":[2]},"goals":[["x"]]})",
        R"({"en":{"dailyGroup":[]}})",
    };
    // Sample files give damaged input that still looks like a real document. Each file adds two
    // texts, one cut short and one garbled.
    for (const LegacyFile& file : SampleFolder(LegacyFolderSample{}, LegacyForm::Lenient)) {
        // The division rounds down: a text of 101 characters keeps its first 50. The cut usually
        // leaves objects and strings open.
        inputs.push_back(file.Text.substr(0, file.Text.size() / 2));  // cut in the middle
        std::string garbled = file.Text;
        // Touches the offsets 7, 20, 33 and so on. A quote there turns into a brace and anything
        // else into a quote, so each touched character really changes while the length stays the
        // same. A text of seven characters or fewer comes through unaltered.
        for (std::size_t i = 7; i < garbled.size(); i += 13)
            garbled[i] = garbled[i] == '"' ? '{' : '"';
        inputs.push_back(garbled);
    }
    // EXPECT lets the loop go on after a failure, so one run reports all the inputs that throw.
    // The message is cut to 80 characters because one input alone is 200000 characters long.
    for (const std::string& input : inputs)
        EXPECT_NO_THROW(ReadAsEveryDocument(input)) << input.substr(0, 80);
}

// A composed folder is what the conversion run will read: every file lies where the previous edition kept
// it and reads as its document.
TEST(SampleFolderTest, EveryFileOfBothFormsReadsAsTheDocumentItsPathNames) {
    using namespace Models::PersistFiles;
    using Reader = void (*)(const std::string&);
    // The keys must equal LegacyFile::Path exactly, including the language, the day and the level
    // number that the default LegacyFolderSample puts into its paths. The lambdas capture nothing,
    // so they convert to the plain function pointer type, and they drop the document they read. A
    // file added to SampleFolder needs an entry here.
    const std::map<std::string, Reader> readers{
        {"persistStore/persist-app", [](const std::string& t) { ReadDocument<PersistApp>(t); }},
        {"persistStore/persist-ads", [](const std::string& t) { ReadDocument<PersistAds>(t); }},
        {"persistStore/persist-analytics", [](const std::string& t) { ReadDocument<PersistAnalytics>(t); }},
        {"persistStore/persist-bundles", [](const std::string& t) { ReadDocument<PersistBundles>(t); }},
        {"persistStore/persist-classes", [](const std::string& t) { ReadDocument<PersistClasses>(t); }},
        {"persistStore/persist-deepLink", [](const std::string& t) { ReadDocument<PersistDeepLink>(t); }},
        {"persistStore/persist-devSettings",
         [](const std::string& t) { ReadDocument<PersistDevSettings>(t); }},
        {"persistStore/persist-gdpr", [](const std::string& t) { ReadDocument<PersistGdpr>(t); }},
        {"persistStore/persist-goals", [](const std::string& t) { ReadDocument<PersistGoals>(t); }},
        {"persistStore/persist-leaderBoard",
         [](const std::string& t) { ReadDocument<PersistLeaderBoard>(t); }},
        {"persistStore/persist-level", [](const std::string& t) { ReadDocument<PersistLevel>(t); }},
        {"persistStore/persist-levelBooks", [](const std::string& t) { ReadDocument<PersistLevelBooks>(t); }},
        {"persistStore/persist-levelBundles",
         [](const std::string& t) { ReadDocument<PersistLevelBundles>(t); }},
        {"persistStore/persist-levelDaily", [](const std::string& t) { ReadDocument<PersistLevelDaily>(t); }},
        {"persistStore/persist-quiz", [](const std::string& t) { ReadDocument<PersistQuiz>(t); }},
        {"persistStore/persist-rate", [](const std::string& t) { ReadDocument<PersistRate>(t); }},
        {"persistStore/persist-remoteConfig",
         [](const std::string& t) { ReadDocument<PersistRemoteConfig>(t); }},
        {"persistStore/persist-settingsScreen",
         [](const std::string& t) { ReadDocument<PersistSettingsScreen>(t); }},
        {"persistStore/persist-themes", [](const std::string& t) { ReadDocument<PersistThemes>(t); }},
        {"persistStore/persist-themesBooks",
         [](const std::string& t) { ReadDocument<PersistThemesBooks>(t); }},
        {"persistStore/persist-themesBundle",
         [](const std::string& t) { ReadDocument<PersistThemesBundles>(t); }},
        {"persistStore/persist-themesDaily",
         [](const std::string& t) { ReadDocument<PersistThemesDaily>(t); }},
        {"persistStore/persist-tutorial", [](const std::string& t) { ReadDocument<PersistTutorial>(t); }},
        {"persistStore/persist-win_screen", [](const std::string& t) { ReadDocument<PersistWinScreen>(t); }},
        {"backup/en/goals.data", [](const std::string& t) { ReadDocument<Data::Backups::BackupGoals>(t); }},
        {"backup/en/leaderboards.data",
         [](const std::string& t) { ReadDocument<Data::Backups::BackupLeaderboard>(t); }},
        {"backup/en/level.data", [](const std::string& t) { ReadDocument<Data::Backups::LevelsBackup>(t); }},
        {"backup/en/themes.data", [](const std::string& t) { ReadDocument<Data::Backups::ThemesBackup>(t); }},
        {"backup/en/frenchKeyboardType.data",
         [](const std::string& t) { ReadDocument<Data::Backups::KeyboardTypeBackup>(t); }},
        {"data/en/daily/2024-03-05.data",
         [](const std::string& t) { ReadDocument<Data::Levels::ReactLevelDailyProgress>(t); }},
        {"data/en/main/0.theme", [](const std::string& t) { ReadDocument<Data::Themes::ThemesData>(t); }},
    };
    for (LegacyForm form : BothForms) {
        const auto files = SampleFolder(LegacyFolderSample{}, form);
        // The equal count catches a reader whose file is no longer composed, which the lookup
        // below cannot notice. It does not stop the test, so the loop can still name an unknown
        // path.
        EXPECT_EQ(files.size(), readers.size());
        for (const LegacyFile& file : files) {
            const auto reader = readers.find(file.Path);
            // ASSERT is needed because the iterator is dereferenced next. An unknown path
            // therefore ends the whole test, including the files and forms that remain.
            ASSERT_NE(reader, readers.end()) << file.Path;
            EXPECT_NO_THROW(reader->second(file.Text)) << FormName(form) << " " << file.Path;
        }
    }
}

}  // namespace
}  // namespace Client::Scripts::React::Testing
