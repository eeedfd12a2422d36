/*
 * Exercises the progress provider on files in the fixture's data folder: separate files per
 * language, missing and damaged files, failed saves and saves that overlap. Tests call
 * InitializeAsync first to create the folders, except the one that needs the save to fail. Results
 * are checked both through the provider's own load and directly on disk, since the names and
 * contents left in the folder matter as much as the answers.
 */
#include "services/providers/ProgressDataProvider.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "data/providers/FileProvider.h"
#include "engine/io/Files.h"
#include "services/testing/ProvidersFixture.h"

namespace Client::DataManger::AppDataProvider {
namespace {

namespace io = engine::io;
using com::orvanta::quintavo::ProgressData;
using Orvanta::Localizations::SystemLanguageOrvanta;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// One counter is enough to tell one saved state from another.
ProgressData Progress(int completedLevels) {
    ProgressData progress;
    progress.set_totalcompletedthemeslevels(completedLevels);
    return progress;
}

class ProgressDataProviderTest : public Client::testing::ProvidersFixture {
  protected:
    // The names of the files in the progress folder.
    static std::vector<std::string> ProgressFolder() {
        // Bare names without the folder, so a test can compare the complete content of the folder.
        std::vector<std::string> names;
        for (const std::string& path : io::ListFiles(DataPath("saves/progress")))
            names.push_back(std::filesystem::path(path).filename().string());
        return names;
    }

    ProgressDataProvider provider;
};

TEST_F(ProgressDataProviderTest, EachLanguageHasItsOwnFileInTheProgressFolder) {
    Await(provider.InitializeAsync());
    EXPECT_TRUE(Await(provider.SaveProgressAsync(Progress(3), SystemLanguageOrvanta::English)));
    EXPECT_TRUE(Await(provider.SaveProgressAsync(Progress(7), SystemLanguageOrvanta::Russian)));

    // The language name fills the file name template, so a change to either would lose track of
    // progress already saved.
    EXPECT_EQ(provider.GetProgressSavePath(SystemLanguageOrvanta::English),
              DataPath("saves/progress/progress_English.bin"));
    EXPECT_TRUE(io::FileExists(DataPath("saves/progress/progress_Russian.bin")));
    // Loaded after the Russian save, so a shared file would give 7 here instead of 3.
    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::English))->totalcompletedthemeslevels(),
              3);
    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::Russian))->totalcompletedthemeslevels(),
              7);
}

TEST_F(ProgressDataProviderTest, ALanguageNeverSavedLoadsAsNothingAndLeavesNoTrace) {
    Await(provider.InitializeAsync());
    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::German)), std::nullopt);
    // The load must not create an empty file or a kept-aside copy for a language with no progress.
    EXPECT_TRUE(ProgressFolder().empty());
    // A missing file is the normal state of a new language and is not logged as an error.
    EXPECT_EQ(log->Count(engine::LogLevel::Error), 0u);
}

TEST_F(ProgressDataProviderTest, AFailedSaveAnswersFalseAndNamesTheFile) {
    // Without InitializeAsync there is no progress folder to write into.
    EXPECT_FALSE(Await(provider.SaveProgressAsync(Progress(1), SystemLanguageOrvanta::English)));
    EXPECT_TRUE(
        log->Contains(engine::LogLevel::Error, provider.GetProgressSavePath(SystemLanguageOrvanta::English)));
}

TEST_F(ProgressDataProviderTest, SavesStartedInOneFrameLeaveTheLaterContent) {
    Await(provider.InitializeAsync());
    ProgressData progress = Progress(4);
    // Neither save is awaited before the next starts. Each writes the message as it stands at its
    // call, so the file holds 4, then 5, and the later change to 6 reaches no save.
    engine::Task<bool> first = provider.SaveProgressAsync(progress, SystemLanguageOrvanta::English);
    progress.set_totalcompletedthemeslevels(5);
    engine::Task<bool> second = provider.SaveProgressAsync(progress, SystemLanguageOrvanta::English);
    progress.set_totalcompletedthemeslevels(6);  // changed after the call: not saved
    EXPECT_TRUE(Await(std::move(first)));
    EXPECT_TRUE(Await(std::move(second)));

    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::English))->totalcompletedthemeslevels(),
              5);
}

TEST_F(ProgressDataProviderTest, ADamagedFileIsKeptAsideBeforeTheLoadAnswers) {
    Await(provider.InitializeAsync());
    const std::string path = provider.GetProgressSavePath(SystemLanguageOrvanta::English);
    const io::Bytes damaged{0xff, 0xff, 0xff, 0x01};
    // Written past the provider, to stand for a file that exists but does not parse as a progress
    // message.
    io::WriteAllBytes(path, damaged);

    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::English)), std::nullopt);
    // Exactly two files: the damaged one stays in place and a copy with a time suffix lies beside
    // it. The copy must exist by the time the load answers, because the caller may save at once.
    EXPECT_THAT(ProgressFolder(),
                ElementsAre("progress_English.bin", "progress_English.bin.unreadable-20260101T000000Z"));
    // The copy must match byte for byte, or what could still be recovered from it would be lost.
    EXPECT_EQ(io::ReadAllBytes(DataPath("saves/progress/progress_English.bin.unreadable-20260101T000000Z")),
              damaged);
    EXPECT_TRUE(log->Contains(engine::LogLevel::Error, path));

    // The next save replaces the damaged file; the copy stays.
    EXPECT_TRUE(Await(provider.SaveProgressAsync(Progress(2), SystemLanguageOrvanta::English)));
    // The new save is readable under the usual name, so one damaged file does not block later
    // progress.
    EXPECT_EQ(Await(provider.LoadProgressAsync(SystemLanguageOrvanta::English))->totalcompletedthemeslevels(),
              2);
    EXPECT_EQ(io::ReadAllBytes(DataPath("saves/progress/progress_English.bin.unreadable-20260101T000000Z")),
              damaged);
}

}  // namespace
}  // namespace Client::DataManger::AppDataProvider
