/*
 * Tests a store that writes at each Save, mostly by saving, opening a second store over the same
 * folder and comparing what it reads. The remaining cases put bad content, or a folder, where the
 * file belongs and check the log, the surviving entries and the next save.
 */
#include "engine/prefs/PrefsStore.h"

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/log/Log.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

// Floats are compared by their bits, since a NaN is unequal even to itself and negative zero
// equals zero.
std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

class PrefsStoreTest : public ::testing::Test {
  protected:
    // A new store over the same folder, as the next run of the game makes.
    PrefsStore Restart() const { return PrefsStore(_folder.Path()); }

    // Declared before _store, which needs its path when built, and so also destroyed after it.
    io::testing::TempFolder _folder;
    PrefsStore _store{_folder.Path()};
};

TEST_F(PrefsStoreTest, SavedEntriesSurviveARestartWithFloatPatternsIntact) {
    // Signalling and quiet NaNs with payloads, negative zero, the smallest subnormal, infinity.
    const std::uint32_t patterns[] = {0x7FA00001, 0xFFC12345, 0x7FC00000, 0x80000000, 0x00000001, 0xFF800000};
    for (std::uint32_t pattern : patterns) {
        // The key is made from the pattern's decimal value, so each pattern has its own key and
        // the loop below can find it again.
        _store.SetFloat("f" + std::to_string(pattern), std::bit_cast<float>(pattern));
    }
    _store.SetInt("session_id_key", std::numeric_limits<std::int32_t>::min());
    // In a raw string the quotes and the backslash are plain characters, so this checks that text
    // which is itself JSON comes back unchanged, its escape not decoded.
    _store.SetString("Orvanta.Core.Lives.LivesDataModel", R"({"count":3,"name":"h\u00e9"})");
    _store.SetString("empty", "");
    _store.Save();

    PrefsStore next = Restart();
    for (std::uint32_t pattern : patterns) {
        EXPECT_EQ(Bits(next.GetFloat("f" + std::to_string(pattern))), pattern) << std::hex << pattern;
    }
    EXPECT_EQ(next.GetInt("session_id_key"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(next.GetString("Orvanta.Core.Lives.LivesDataModel"), R"({"count":3,"name":"h\u00e9"})");
    EXPECT_TRUE(next.HasKey("empty"));
    // The default must not appear: an empty string is a stored value, not a missing one.
    EXPECT_EQ(next.GetString("empty", "default"), "");
}

TEST_F(PrefsStoreTest, OnlySavedChangesReachTheFile) {
    _store.SetInt("saved", 1);
    _store.Save();
    _store.SetInt("saved", 2);
    _store.SetInt("unsaved", 3);

    PrefsStore next = Restart();
    EXPECT_EQ(next.GetInt("saved"), 1);
    EXPECT_FALSE(next.HasKey("unsaved"));
    // Opening another store over the folder leaves this one's unsaved value as it was.
    EXPECT_EQ(_store.GetInt("saved"), 2);
}

TEST_F(PrefsStoreTest, AKeyHoldsOneKindAtATime) {
    _store.SetFloat("key", 1.5f);
    EXPECT_TRUE(_store.HasKey("key"));
    // The float is neither converted nor truncated to 1; a read of the wrong kind gives the
    // caller's default.
    EXPECT_EQ(_store.GetInt("key", 7), 7);
    EXPECT_EQ(_store.GetString("key", "none"), "none");
    EXPECT_EQ(_store.GetFloat("key"), 1.5f);

    _store.SetInt("key", 4);
    // Setting the integer removed the float, so the key does not keep one value per kind.
    EXPECT_EQ(_store.GetFloat("key", -1.0f), -1.0f);
    EXPECT_EQ(_store.GetInt("key"), 4);
    EXPECT_EQ(_store.GetInt("missing"), 0);
    EXPECT_EQ(_store.GetString("missing"), "");
}

TEST_F(PrefsStoreTest, DeletionsAreSavedToo) {
    _store.SetInt("a", 1);
    _store.SetInt("b", 2);
    _store.Save();
    _store.DeleteKey("a");
    // The deletion alone has to count as a change, or this save would be skipped and the next run
    // would still find the key.
    _store.Save();
    PrefsStore afterDelete = Restart();
    EXPECT_FALSE(afterDelete.HasKey("a"));
    EXPECT_TRUE(afterDelete.HasKey("b"));

    _store.DeleteAll();
    _store.Save();
    EXPECT_FALSE(Restart().HasKey("b"));
}

TEST_F(PrefsStoreTest, SaveCreatesAMissingFolder) {
    // Two levels are missing, so the save has to create the parent folder as well.
    PrefsStore store(_folder.Path() / "data" / "nested");
    store.SetString("lang", "en");
    store.Save();
    EXPECT_EQ(PrefsStore(_folder.Path() / "data" / "nested").GetString("lang"), "en");
}

// One bad value costs that value only; what does not read is named in the log and the file is kept aside
// before the next save replaces it.
TEST_F(PrefsStoreTest, WhatDoesNotReadIsLeftOutLoggedAndKeptAside) {
    struct Case {
        const char* content;
        const char* logged;
        bool keepsGood;
    };
    // The numbers sit just outside what each kind accepts: 1.5 is a fraction, 4294967296 is 2^32
    // and too large for a signed 32-bit integer, and -1 cannot be an unsigned bit pattern. The
    // last two contents fail as a whole, so their good entry count is zero.
    const Case cases[] = {
        {R"({"int":{"a":1.5,"good":1}})", "int entry \"a\"", true},
        {R"({"int":{"a":4294967296,"good":1}})", "int entry \"a\"", true},
        {R"({"int":{"good":1},"float":{"a":-1}})", "float entry \"a\"", true},
        {R"({"int":{"good":1},"string":{"a":1}})", "string entry \"a\"", true},
        {R"({"int":{"good":1},"string":[1]})", "\"string\" entries", true},
        {"{not json", "Cannot read", false},
        {"[]", "Cannot read", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.content);
        // Emptied for each case, so a file kept aside by the previous one cannot satisfy the check
        // below.
        io::DeleteFolder(_folder.Path());
        io::CreateFolder(_folder.Path());
        io::WriteAllText(_store.FilePath(), c.content);
        ScopedLogCapture capture;
        PrefsStore store = Restart();
        EXPECT_TRUE(capture->Contains(LogLevel::Error, c.logged));
        EXPECT_FALSE(store.HasKey("a"));
        EXPECT_EQ(store.GetInt("good"), c.keepsGood ? 1 : 0);

        store.SetInt("new", 2);
        store.Save();
        // The kept file holds the original content, including the part that was left out of the
        // store.
        EXPECT_EQ(io::ReadAllText(_store.FilePath().string() + ".corrupt"), c.content);
        // The replaced file must hold both the new entry and the good one that survived loading.
        PrefsStore next = Restart();
        EXPECT_EQ(next.GetInt("new"), 2);
        EXPECT_EQ(next.GetInt("good"), c.keepsGood ? 1 : 0);
    }
}

TEST_F(PrefsStoreTest, AFailedSaveIsLoggedAndRetriedByTheNextSave) {
    io::CreateFolder(_store.FilePath());  // a folder where the file should go
    _store.SetInt("kept", 5);
    {
        ScopedLogCapture capture;
        _store.Save();
        EXPECT_TRUE(capture->Contains(LogLevel::Error, "[PrefsStore] Save failed"));
    }
    EXPECT_EQ(_store.GetInt("kept"), 5);

    io::DeleteFolder(_store.FilePath());
    // Nothing was set in between: the failed write left the change mark set, and that alone makes
    // this save write.
    _store.Save();
    EXPECT_EQ(Restart().GetInt("kept"), 5);
}

}  // namespace
}  // namespace engine
