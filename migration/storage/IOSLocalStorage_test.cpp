/*
 * Runs IOSLocalStorage against a temporary legacy folder and checks both what its calls return and
 * what lands on disk. The fixture points ReactConstants at that folder before a test creates its
 * storage, and Await steps the app until a task is done. Several tests rewrite the manifest behind
 * the storage's back: because the storage keeps its own cached copy, a surviving edit proves that
 * no write took place.
 */
#include "migration/storage/IOSLocalStorage.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/json/Json.h"
#include "engine/testing/AppFixture.h"
#include "migration/documents/PersistApp.h"
#include "migration/documents/PersistTutorial.h"
#include "migration/fixtures/AppSamples.h"
#include "migration/fixtures/LegacyFolder.h"
#include "migration/records/Backups.h"
#include "migration/storage/ReactConstants.h"

namespace Client::Scripts::React::Data {
namespace {

using Enums::TypeReactFolder;
using Models::PersistFiles::PersistApp;
using Models::PersistFiles::PersistTutorial;

// A document whose compact JSON is exactly the given number of bytes: {"tutorialStep":"xxx…"}.
PersistTutorial OfSize(std::size_t bytes) {
    // The padding goes into waitKeyboardSymbol. Its null takes 4 bytes and a string of n
    // characters takes n + 2, so n = bytes - base - 2 + 4. If base were 400, 1024 bytes would need
    // 626 characters: 400 - 4 + 628 = 1024. The size asked for must not be below base - 2, as the
    // unsigned subtraction would wrap.
    PersistTutorial tutorial;
    engine::json::Document json;
    Serialization::LegacyValueConverter::Write(json, tutorial);
    const std::size_t base = engine::json::Dump(json).size();
    tutorial.waitKeyboardSymbol = std::string(bytes - base - 2 + 4, 'x');  // "null" gives way to a string
    return tutorial;
}

class IOSLocalStorageTest : public engine::testing::AppFixture {
  protected:
    // The root member is already constructed when this body runs, and each test body creates its
    // storage afterwards, which matters because the storage fixes its manifest path on
    // construction.
    IOSLocalStorageTest() { ReactConstants::SetApplicationReact(root.Path().string()); }

    // Takes the task by value so that it lives until its result is fetched. The loop has to be
    // stepped here, since a task that waits for file work would not finish by itself.
    template <class T>
    T Await(engine::Task<T> task) {
        StepUntil([&] { return task.IsCompleted(); });
        return task.GetResult();
    }
    std::string Manifest() { return engine::io::ReadAllText(root / "persistStore/manifest.json"); }
    engine::json::Document ManifestJson() { return engine::json::Parse(Manifest()); }
    // Builds the path from the key's hash just as the storage does, so tests can look for the
    // separate file directly.
    std::string HashedFile(const std::string& key) {
        return root / ("persistStore/" + IOSLocalStorage::GetMD5Hash(key));
    }

    engine::io::testing::TempFolder root;
};

TEST_F(IOSLocalStorageTest, TheKeysMd5NamesTheSeparateFile) {
    // This is the well-known MD5 of empty input; it pins down both the algorithm and the
    // lower-case hex form.
    EXPECT_EQ(IOSLocalStorage::GetMD5Hash(""), "d41d8cd98f00b204e9800998ecf8427e");
    EXPECT_EQ(IOSLocalStorage::GetMD5Hash("persist-app"), IOSLocalStorage::GetMD5Hash("persist-app"));
    EXPECT_EQ(IOSLocalStorage::GetMD5Hash("persist-app").size(), 32u);
}

TEST_F(IOSLocalStorageTest, DocumentsUpToTheLimitStayInlineAndLargerOnesGoApart) {
    IOSLocalStorage storage;
    // The two sizes sit on either side of MaxManifestValueSize, so a change from "greater than" to
    // "at least" in the save would fail the first pair.
    for (const auto& [bytes, inline_] : {std::pair{1024u, true}, std::pair{1025u, false}}) {
        SCOPED_TRACE(bytes);
        const PersistTutorial document = OfSize(bytes);
        engine::json::Document json;
        Serialization::LegacyValueConverter::Write(json, document);
        // Guards the helper: if the padding were off by a byte, the checks below would test the
        // wrong side of the limit.
        ASSERT_EQ(engine::json::Dump(json).size(), bytes);
        const std::string key = "doc-" + std::to_string(bytes);
        ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, key, document)));
        // The member is null exactly when the hashed file exists, and both forms must answer
        // ExistsAsync and load alike.
        EXPECT_EQ(ManifestJson()[key].is_null(), !inline_);
        EXPECT_EQ(engine::io::FileExists(HashedFile(key)), !inline_);
        EXPECT_TRUE(Await(storage.ExistsAsync(TypeReactFolder::Persist, key)));
        const auto back = Await(storage.LoadAsync<PersistTutorial>(TypeReactFolder::Persist, key));
        ASSERT_TRUE(back);
        EXPECT_EQ(back->waitKeyboardSymbol, document.waitKeyboardSymbol);
    }
    // A small document over a large one comes back inline and the separate file goes.
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "doc-1025", PersistTutorial{})));
    // The same key was saved at 1025 bytes in the loop, so this covers the move from file to
    // manifest, including removal of the file.
    EXPECT_TRUE(ManifestJson()["doc-1025"].is_string());
    EXPECT_FALSE(engine::io::FileExists(HashedFile("doc-1025")));
}

TEST_F(IOSLocalStorageTest, TheSameSmallDocumentTwiceWritesTheManifestOnce) {
    IOSLocalStorage storage;
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "persist-tutorial", PersistTutorial{})));
    // Replaces the file while the storage still holds the first save in its cache. The second save
    // compares with the cache, finds equal text and must leave this marker alone.
    engine::io::WriteAllText(root / "persistStore/manifest.json", "{\"marker\": null}");
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "persist-tutorial", PersistTutorial{})));
    EXPECT_EQ(Manifest(), "{\"marker\": null}") << "nothing changed, so nothing was written";
}

TEST_F(IOSLocalStorageTest, ManifestFormsReadAsTheyShould) {
    const std::string app = Testing::WritePersistApp({}, Testing::LegacyForm::Plain);
    engine::json::Document manifest = engine::json::Document::object();
    manifest["persist-app"] = app;
    manifest["persist-level"] = "null";    // kept apart, as the text null says
    manifest["persist-goals"] = nullptr;   // kept apart, but the file is missing
    manifest["persist-quiz"] = "{broken";  // does not read
    // The files have to be in place before the storage's first call, because the manifest is read
    // only then.
    Testing::WriteFolder(root.Path(),
                         {{"persistStore/manifest.json", engine::json::Dump(manifest)},
                          {"persistStore/" + IOSLocalStorage::GetMD5Hash("persist-level"), app}});
    IOSLocalStorage storage;
    // 12 is the default of AppSample::Hints, so the value comes from the inline text.
    EXPECT_EQ(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-app"))->Hints(), 12);
    // The member holds only the text null, so this document can come only from the hashed file.
    EXPECT_TRUE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-level")));
    EXPECT_FALSE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-goals")));
    EXPECT_FALSE(Await(storage.ExistsAsync(TypeReactFolder::Persist, "persist-goals")));
    // A member that is present but does not parse gives the same answer as the absent key on the
    // next line.
    EXPECT_FALSE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-quiz")));
    EXPECT_FALSE(Await(storage.LoadAsync<PersistApp>(TypeReactFolder::Persist, "persist-none")));
    EXPECT_TRUE(Await(storage.ExistsAsync(TypeReactFolder::Persist, "persist-level")));
}

TEST_F(IOSLocalStorageTest, DeletingRemovesTheEntryAndItsFileButAnUnknownKeyTouchesNothing) {
    IOSLocalStorage storage;
    // 2000 bytes are above the limit, so "big" has both a null member and a file to remove, while
    // "small" keeps the manifest from becoming empty.
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "big", OfSize(2000))));
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "small", PersistTutorial{})));
    Await(storage.DeleteAsync(TypeReactFolder::Persist, "big"));
    EXPECT_FALSE(engine::io::FileExists(HashedFile("big")));
    EXPECT_FALSE(ManifestJson().contains("big"));
    const std::string before = Manifest();
    // The added space is valid JSON padding that a rewrite from the cache would lose, so finding
    // it again shows that the delete wrote nothing.
    engine::io::WriteAllText(root / "persistStore/manifest.json", before + " ");
    Await(storage.DeleteAsync(TypeReactFolder::Persist, "unknown"));
    EXPECT_EQ(Manifest(), before + " ");
}

TEST_F(IOSLocalStorageTest, AFailedSeparateWriteKeepsTheDocumentWhereItWas) {
    IOSLocalStorage storage;
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Persist, "doc", PersistTutorial{})));
    // With a folder of that name in the way the hashed file cannot be written. The save must then
    // return false before it changes the manifest, so the small inline document still loads.
    engine::io::CreateFolder(HashedFile("doc"));  // a folder where the file must go
    EXPECT_FALSE(Await(storage.SaveAsync(TypeReactFolder::Persist, "doc", OfSize(3000))));
    EXPECT_TRUE(ManifestJson()["doc"].is_string());
    EXPECT_TRUE(Await(storage.LoadAsync<PersistTutorial>(TypeReactFolder::Persist, "doc")));
}

TEST_F(IOSLocalStorageTest, BackupsAreReadAndWrittenAsOnAndroid) {
    IOSLocalStorage storage;
    // The key carries its language folder. A backup goes straight to the Android code, so no
    // manifest may appear at the end.
    ASSERT_TRUE(Await(storage.SaveAsync(TypeReactFolder::Backup, "fr/frenchKeyboardType.data",
                                        Backups::KeyboardTypeBackup{std::string("2")})));
    EXPECT_EQ(Await(storage.LoadAsync<Backups::KeyboardTypeBackup>(TypeReactFolder::Backup,
                                                                   "fr/frenchKeyboardType.data"))
                  ->FrenchKeyboardType,
              "2");
    EXPECT_FALSE(engine::io::FileExists(root / "persistStore/manifest.json"));
}

}  // namespace
}  // namespace Client::Scripts::React::Data
