/*
 * Exercises AndroidLocalStorage against real files in a temporary folder. The fixture makes that
 * folder the legacy root, and the tests place files there directly, call the storage and then
 * compare values, stored text or captured log lines. Between them they cover path building,
 * encrypted and plain backups, the ".tmp" fallback, refused names, language listing and deletion.
 */
#include "migration/storage/AndroidLocalStorage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/crypto/AESHelper.h"
#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"
#include "migration/documents/AppDocuments.h"
#include "migration/documents/PersistApp.h"
#include "migration/documents/PersistTutorial.h"
#include "migration/fixtures/AppSamples.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/fixtures/ProgressSamples.h"
#include "migration/records/Backups.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Data {
namespace {

using Backups::KeyboardTypeBackup;
using Enums::TypeReactFolder;
using Models::PersistFiles::PersistApp;
using Orvanta::Core::DataManager::AESHelper;
namespace samples = Testing;

// GoogleTest builds a new fixture for each test, so every test starts with its own folder and sees
// no files from another.
class AndroidLocalStorageTest : public engine::testing::AppFixture {
  protected:
    // The root member is already constructed when this body runs, so its path is valid here. The
    // path is kept by ReactConstants, not by the storage, and has to be set before the first
    // storage call.
    AndroidLocalStorageTest() { ReactConstants::SetApplicationReact(root.Path().string()); }

    template <class T>
    T Await(engine::Task<T> task) {
        // File work is done on a worker thread, so the app is stepped until the task has
        // completed; only then is the result taken.
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    void Write(const std::string& relative, const std::string& text) {
        samples::WriteFolder(root.Path(), {{relative, text}});
    }
    std::string Read(const std::string& relative) { return engine::io::ReadAllText(root / relative); }
    // Reads the file again on every call, so a test can replace it and call this once more.
    std::optional<KeyboardTypeBackup> LoadKeyboard() {
        return Await(
            storage.LoadAsync<KeyboardTypeBackup>(TypeReactFolder::Backup, "fr/frenchKeyboardType.data"));
    }

    engine::io::testing::TempFolder root;
    AndroidLocalStorage storage;
};

TEST_F(AndroidLocalStorageTest, EachFolderReadsItsOwnRootAndAnotherValueTakesTheNameAsItStands) {
    Write("persistStore/persist-app", samples::WritePersistApp({}, samples::LegacyForm::Plain));
    const auto app = Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-app"));
    ASSERT_TRUE(app);
    // The sample is written with default values, and 12 is the hint count they carry.
    EXPECT_EQ(app->Hints(), 12);
    // Keys are used exactly as written.
    EXPECT_FALSE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-App")));
    // The same name under another folder value looks below "backup", not "persistStore", and finds
    // nothing.
    EXPECT_FALSE(Await(storage.ExistsAsync(TypeReactFolder::Backup, "persist-app")));
    // No enumerator has the value 7, so the root is empty and the name comes back unchanged.
    EXPECT_EQ(AndroidLocalStorage::GetFullPath(static_cast<TypeReactFolder>(7), "x/y", false), "x/y");
    EXPECT_EQ(AndroidLocalStorage::GetFullPath(TypeReactFolder::Data, "fr/main/1.theme", false),
              root / "data/fr/main/1.theme");
}

TEST_F(AndroidLocalStorageTest, BackupsReadEncryptedOrPlainAndWritesAreEncrypted) {
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Backup, "fr/frenchKeyboardType.data",
                                        KeyboardTypeBackup{std::string("3")})));
    const std::string stored = Read("backup/fr/frenchKeyboardType.data");
    EXPECT_EQ(stored.find("frenchKeyboardType"), std::string::npos) << "backups are written encrypted";
    // Comparing the exact string also fixes the compact form: no spaces or line breaks around the
    // key and value.
    EXPECT_EQ(AESHelper::DecryptTheme(stored), R"({"frenchKeyboardType":"3"})");
    ASSERT_TRUE(LoadKeyboard());
    EXPECT_EQ(LoadKeyboard()->FrenchKeyboardType, "3");

    engine::ScopedLogCapture log;
    Write("backup/fr/frenchKeyboardType.data",
          samples::WriteKeyboardTypeBackup("5", samples::LegacyForm::Plain));
    ASSERT_TRUE(LoadKeyboard());
    EXPECT_EQ(LoadKeyboard()->FrenchKeyboardType, "5");
    // An error here would mean that the decryption attempt handed unparsable text to the parser
    // before the plain text was tried.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u) << "plain JSON is read without a message";
}

TEST_F(AndroidLocalStorageTest, DamagedBackupsAreAbsentWithTheStoragesMessage) {
    struct Case {
        const char* name;
        std::string text;
        size_t errors;
    };
    // The counts follow the two attempts of ParseBackup. The first case logs 2, once for the
    // decrypted "{not json" and once for the Base64 text itself. The wrong pass phrase and the
    // list log 1, as only the raw text reaches the parser. "null" decodes to 3 bytes, less than
    // one AES block, and as JSON it is a valid absent value, so it logs 0. Blanks are stopped
    // before parsing.
    const std::vector<Case> cases{
        {"encrypted text that is not JSON", AESHelper::EncryptTheme("{not json"), 2},
        {"Base64 of too few bytes (the literal null)", "null", 0},
        {"Base64 under another pass phrase",
         AESHelper::EncryptAes(R"({"frenchKeyboardType":"2"})", "another-phrase!!"), 1},
        {"a list where a record is", "[1,2]", 1},
        {"only blanks", "  \n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Created inside the loop so that each case counts from zero. No ".tmp" file is written in
        // this test, which keeps a second candidate from adding errors.
        engine::ScopedLogCapture log;
        Write("backup/fr/frenchKeyboardType.data", c.text);
        EXPECT_FALSE(LoadKeyboard());
        EXPECT_EQ(log->Count(engine::LogLevel::Error), c.errors);
        if (c.errors > 0) {
            EXPECT_TRUE(log->Contains("[LocalStorage] JsonConvert.DeserializeObject error:T - "));
        }
    }
}

TEST_F(AndroidLocalStorageTest, AMissingOrDamagedFileIsReadFromItsTmpCompanionWhichDoesNotExist) {
    const std::string key = "persist-app";
    // First stage: only the companion is there, so the load succeeds while the existence check
    // still says no.
    Write("persistStore/persist-app.tmp", samples::WritePersistApp({}, samples::LegacyForm::Plain));
    EXPECT_TRUE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, key)));
    EXPECT_FALSE(Await(storage.ExistsAsync(TypeReactFolder::Persist, key)));

    // Second stage: the file now exists but does not parse, and the load moves on to the companion
    // left from the first stage.
    Write("persistStore/persist-app", "{broken");
    EXPECT_TRUE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, key)));
    EXPECT_TRUE(Await(storage.ExistsAsync(TypeReactFolder::Persist, key)));

    // Third stage: a file of zero bytes is dropped before parsing, so the companion's text is the
    // only candidate, and it is decrypted like any backup.
    Write("backup/fr/frenchKeyboardType.data", "");
    Write("backup/fr/frenchKeyboardType.data.tmp", AESHelper::EncryptTheme(R"({"frenchKeyboardType":"4"})"));
    ASSERT_TRUE(LoadKeyboard());
    EXPECT_EQ(LoadKeyboard()->FrenchKeyboardType, "4");
}

TEST_F(AndroidLocalStorageTest, PersistedDocumentsAreWrittenIndentedAndCreateTheirFolders) {
    Models::PersistFiles::PersistTutorial tutorial;
    tutorial.isTutorialComplete = "true";
    // The temporary folder starts without "persistStore", so the save succeeds only if it creates
    // the folder.
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "persist-tutorial", tutorial)));
    const std::string stored = Read("persistStore/persist-tutorial");
    // A line break tells the indented form from the compact one used for backups.
    EXPECT_NE(stored.find("\n"), std::string::npos);
    const auto back = Await(storage.LoadAsync<Models::PersistFiles::PersistTutorial>(TypeReactFolder::Persist,
                                                                                     "persist-tutorial"));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->IsTutorialComplete());
    // The value 9 matches no folder, and the save returns false before "loose" could be written to
    // the working directory.
    EXPECT_FALSE(Await(storage.SaveAsync(static_cast<TypeReactFolder>(9), "loose", tutorial)));
}

TEST_F(AndroidLocalStorageTest, NamesThatLeaveTheFolderAreRefused) {
    // The bait is a valid keyboard record directly above "backup", so a load that followed
    // "../secret" would return a value and fail the test.
    Write("secret", R"({"frenchKeyboardType":"1"})");
    engine::ScopedLogCapture log;
    // The names cover a direct climb, a climb hidden behind a subfolder, an absolute path and an
    // empty name.
    for (const std::string name : {"../secret", "fr/../../secret", "/etc/passwd", ""}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(Await(storage.LoadAsync<KeyboardTypeBackup>(TypeReactFolder::Backup, name)));
        EXPECT_FALSE(Await(storage.SaveAsync(TypeReactFolder::Backup, name, KeyboardTypeBackup{})));
        EXPECT_FALSE(Await(storage.ExistsAsync(TypeReactFolder::Backup, name)));
    }
    // The saves above were tried with the same names; unchanged text shows that none of them
    // overwrote the bait.
    EXPECT_EQ(Read("secret"), R"({"frenchKeyboardType":"1"})");
    EXPECT_FALSE(engine::io::FileExists(root.Path().parent_path() / "secret"));
}

TEST_F(AndroidLocalStorageTest, LanguagesAreTheContentFoldersNotTheBackupOnes) {
    // Asked before anything is written, when "data" does not exist yet.
    EXPECT_TRUE(Await(storage.GetAllLanguagesBackupAsync()).empty());
    Write("data/fr/main/1.theme", "{}");
    Write("data/en/daily/2024-03-05.data", "{}");
    Write("backup/de/goals.data", "{}");
    Write("data/loose-file", "{}");
    // "de" lies only below "backup", "loose-file" is not a folder, and "main" and "daily" are one
    // level too deep, which leaves two names.
    EXPECT_EQ(Await(storage.GetAllLanguagesBackupAsync()), (std::vector<std::string>{"en", "fr"}));
}

TEST_F(AndroidLocalStorageTest, DeleteRemovesTheFileAndNeverFails) {
    Write("backup/fr/goals.data", "{}");
    Await(storage.DeleteAsync(TypeReactFolder::Backup, "fr/goals.data"));
    EXPECT_FALSE(engine::io::FileExists(root / "backup/fr/goals.data"));
    // The file is already gone by now, and the next call passes a name that is refused; both must
    // simply complete.
    Await(storage.DeleteAsync(TypeReactFolder::Backup, "fr/goals.data"));
    Await(storage.DeleteAsync(TypeReactFolder::Backup, "../../x"));
}

}  // namespace
}  // namespace Client::Scripts::React::Data
