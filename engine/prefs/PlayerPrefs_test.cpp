/*
 * Tests the static entry over plain stores first, then over the App's store, which defers its
 * saves. The App tests set and save through PlayerPrefs, call Step to end a frame, and wait for
 * the worker before looking at the file or the write count.
 */
#include "engine/prefs/PlayerPrefs.h"

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"
#include "engine/testing/RestartFixture.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace engine {
namespace {

TEST(PlayerPrefsTest, ForwardsToTheInstalledStoreAndRestoresThePreviousOne) {
    io::testing::TempFolder folder;
    PrefsStore outer(folder.Path() / "outer");
    PrefsStore inner(folder.Path() / "inner");
    ScopedPlayerPrefs installOuter(outer);
    {
        ScopedPlayerPrefs installInner(inner);
        PlayerPrefs::SetInt("vibration_enabled", 1);
        PlayerPrefs::SetString("lang", "pt");
        PlayerPrefs::Save();
        // Compares addresses, since two stores with equal entries would still be different stores.
        EXPECT_EQ(&PlayerPrefs::Store(), &inner);
    }
    EXPECT_EQ(&PlayerPrefs::Store(), &outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("vibration_enabled"));
    EXPECT_EQ(inner.GetInt("vibration_enabled"), 1);
    // A fresh store over the same folder reads the file, so this proves the text was written and
    // not just held by inner.
    EXPECT_EQ(PrefsStore(folder.Path() / "inner").GetString("lang"), "pt");
}

TEST(PlayerPrefsTest, RefusesCallsWithNoStoreInstalled) {
    PrefsStore* previous = PlayerPrefs::Install(nullptr);
    EXPECT_THROW(PlayerPrefs::GetInt("key"), std::logic_error);
    // Put back so that tests run later in this process find the store they had.
    PlayerPrefs::Install(previous);
}

// The App's store: the saves of a frame make one write after it, on a worker.
class AppPlayerPrefsTest : public testing::RestartFixture {
  protected:
    PrefsStore& store = app->Prefs();

    // What a run started now would read, the App still running (as after the process is killed).
    PrefsStore OnDisk() {
        // Without the wait the read could come before the worker's write.
        store.WaitForWrites();
        return PrefsStore(app->PersistentDataPath());
    }
};

TEST_F(AppPlayerPrefsTest, AFramesSavesMakeOneWriteAfterItInTheirOrder) {
    for (int frame = 1; frame <= 3; ++frame) {
        for (int i = 0; i < 20; ++i) {
            // The counter differs at each save, so the value on disk shows which save won: the
            // last is 100 * 3 + 19 = 319.
            PlayerPrefs::SetInt("counter", 100 * frame + i);
            PlayerPrefs::SetString("key" + std::to_string(i), std::to_string(frame));
            PlayerPrefs::Save();
        }
        // Only the first frame can show this, as the file exists from then on.
        if (frame == 1) {
            EXPECT_FALSE(io::FileExists(store.FilePath())) << "nothing is written during the frame";
        }
        Step();
        store.WaitForWrites();
        EXPECT_EQ(store.Writes(), static_cast<std::size_t>(frame));
    }
    Step();  // a frame without saves writes nothing
    PrefsStore next = OnDisk();
    EXPECT_EQ(store.Writes(), 3u);
    EXPECT_EQ(next.GetInt("counter"), 319);
    EXPECT_EQ(next.GetString("key19"), "3");
}

TEST_F(AppPlayerPrefsTest, TheLastFramesSaveSurvivesAKillAndTheAppsEndWritesWhatIsPending) {
    PlayerPrefs::SetInt("stars", 7);
    PlayerPrefs::Save();
    Step();
    // OnDisk reads with a second store while the App still runs, so this value cannot come from
    // its shutdown.
    EXPECT_EQ(OnDisk().GetInt("stars"), 7) << "written once the frame ended, without the App's end";

    PlayerPrefs::SetInt("stars", 8);
    PlayerPrefs::Save();
    // No Step comes between the save and the restart, so the 8 is still waiting for a Flush and
    // has to be written as the App ends.
    Restart();
    EXPECT_EQ(PlayerPrefs::GetInt("stars"), 8);

    PlayerPrefs::SetInt("unsaved", 1);
    Restart();
    EXPECT_FALSE(PlayerPrefs::HasKey("unsaved")) << "a change no save asked for is not written";
}

TEST_F(AppPlayerPrefsTest, AFailedWriteIsLoggedAndTheNextSaveWritesAgain) {
    io::CreateFolder(store.FilePath());  // a folder where the file should go
    PlayerPrefs::SetInt("kept", 5);
    {
        ScopedLogCapture capture;
        PlayerPrefs::Save();
        Step();
        store.WaitForWrites();
        EXPECT_TRUE(capture->Contains(LogLevel::Error, "[PrefsStore] Save failed"));
    }
    io::DeleteFolder(store.FilePath());
    // The flush cleared the change mark when it handed the text over, so only the writer's failure
    // makes this save count.
    PlayerPrefs::Save();  // nothing changed since, but the last write failed
    Step();
    EXPECT_EQ(OnDisk().GetInt("kept"), 5);
}

}  // namespace
}  // namespace engine
