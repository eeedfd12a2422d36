/*
 * Tests dates and flags through two views: the live preferences, and the saved store as a later
 * run would read it, which shows that a write was saved and not just set. The date tests check the
 * raw text entry as well as the value read back, so a change of the stored format fails here even
 * if writing and reading still agree.
 */
#include "core/tools/PlayerPrefsExtensions.h"

#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/testing/AppFixture.h"
#include "engine/time/WallTime.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::PlayerPrefs;
using engine::TimeSpan;
using engine::TimeZone;

class PlayerPrefsExtensionsTest : public engine::testing::AppFixture {
  protected:
    // What another run of the game would read from the saved file.
    engine::PrefsStore StoreAfterRestart() { return SavedPrefs(); }
};

TEST_F(PlayerPrefsExtensionsTest, StoresADateAsTheDecimalNumberOfItsPackedForm) {
    const DateTime utc(2026, 5, 6, 7, 8, 9, DateTimeKind::Utc);
    PlayerPrefsExtensions::SetDate("installed", utc);
    // The kind sits above the ticks, and Utc is 1 at bit 62, so the expected number is the ticks
    // with that bit added.
    const std::int64_t packed = utc.Ticks() | (std::int64_t{1} << 62);
    EXPECT_EQ(PlayerPrefs::GetString("installed"), std::to_string(packed));
    EXPECT_EQ(StoreAfterRestart().GetString("installed"), std::to_string(packed)) << "saved at once";

    const DateTime read = PlayerPrefsExtensions::GetDate("installed");
    EXPECT_EQ(read.Ticks(), utc.Ticks());
    EXPECT_EQ(read.Kind(), DateTimeKind::Utc);

    const DateTime plain(2026, 5, 6, 7, 8, 9);
    PlayerPrefsExtensions::SetDate("plain", plain);
    // Unspecified is kind 0, so the packed number is just the ticks.
    EXPECT_EQ(PlayerPrefs::GetString("plain"), std::to_string(plain.Ticks()));
    EXPECT_EQ(PlayerPrefsExtensions::GetDate("plain").Kind(), DateTimeKind::Unspecified);
}

TEST_F(PlayerPrefsExtensionsTest, ALocalDateReadsBackAsTheSameInstantInTheReadersZone) {
    const DateTime written(2026, 7, 1, 12, 0, 0, DateTimeKind::Local);
    {
        engine::ScopedWallTime istanbul(TimeZone::Fixed(TimeSpan(3, 0, 0)));
        PlayerPrefsExtensions::SetDate("session", written);
        // A local date has bit 63 set, which is the sign bit of the 64-bit number.
        EXPECT_LT(std::stoll(PlayerPrefs::GetString("session")), 0) << "a local date is stored negative";
        EXPECT_EQ(PlayerPrefsExtensions::GetDate("session"), written);
    }
    // Noon at +3 was stored as the instant 09:00 UTC; four hours behind UTC, the same instant
    // reads as 05:00.
    engine::ScopedWallTime newYork(TimeZone::Fixed(TimeSpan(-4, 0, 0)));
    const DateTime read = PlayerPrefsExtensions::GetDate("session");
    EXPECT_EQ(read.Kind(), DateTimeKind::Local);
    EXPECT_EQ(read, DateTime(2026, 7, 1, 5, 0, 0));
}

TEST_F(PlayerPrefsExtensionsTest, AMissingDateGivesTheDefaultAndABadOneFails) {
    EXPECT_EQ(PlayerPrefsExtensions::GetDate("missing"), DateTime());
    const DateTime fallback(2020, 1, 1);
    EXPECT_EQ(PlayerPrefsExtensions::GetDate("missing", fallback), fallback);

    PlayerPrefs::SetString("broken", "yesterday");
    EXPECT_THROW(PlayerPrefsExtensions::GetDate("broken"), engine::ArgumentError);
    EXPECT_EQ(PlayerPrefs::GetString("broken"), "yesterday");
    // This text does parse as a number, but its lower 62 bits are all ones, more ticks than the
    // last date has. It therefore tests the rejection by FromBinary, where "yesterday" tests the
    // parsing.
    PlayerPrefs::SetString("beyond", std::to_string(INT64_MAX));
    EXPECT_THROW(PlayerPrefsExtensions::GetDate("beyond"), engine::ArgumentError);
}

TEST_F(PlayerPrefsExtensionsTest, FlagsAreOneOrZeroAndOnlyAStoredOneIsTrue) {
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("missing", true));
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("missing"));

    PlayerPrefsExtensions::SetBool("sound", true);
    EXPECT_EQ(PlayerPrefs::GetInt("sound"), 1);
    EXPECT_EQ(StoreAfterRestart().GetInt("sound"), 1) << "saved at once";
    EXPECT_TRUE(PlayerPrefsExtensions::GetBool("sound", false));
    PlayerPrefsExtensions::SetBool("sound", false);
    // A missing entry would give the 7, so 0 shows that false is written and not merely left out.
    EXPECT_EQ(PlayerPrefs::GetInt("sound", 7), 0);
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("sound", true));

    PlayerPrefs::SetInt("two", 2);
    EXPECT_FALSE(PlayerPrefsExtensions::GetBool("two", true));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
