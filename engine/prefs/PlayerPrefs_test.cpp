#include "engine/prefs/PlayerPrefs.h"

#include "engine/io/testing/TempFolder.h"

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
        EXPECT_EQ(&PlayerPrefs::Store(), &inner);
    }
    EXPECT_EQ(&PlayerPrefs::Store(), &outer);
    EXPECT_FALSE(PlayerPrefs::HasKey("vibration_enabled"));
    EXPECT_EQ(inner.GetInt("vibration_enabled"), 1);
    EXPECT_EQ(PrefsStore(folder.Path() / "inner").GetString("lang"), "pt");
}

TEST(PlayerPrefsTest, RefusesCallsWithNoStoreInstalled) {
    PrefsStore* previous = PlayerPrefs::Install(nullptr);
    EXPECT_THROW(PlayerPrefs::GetInt("key"), std::logic_error);
    PlayerPrefs::Install(previous);
}

}  // namespace
}  // namespace engine
