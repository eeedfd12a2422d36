#include "data/prefs/secure/SecurePrefsFloat.h"
#include "data/prefs/secure/SecurePrefsInt.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>

#include "data/prefs/secure/BitHelper.h"
#include "data/prefs/testing/PrefsFixture.h"

namespace Orvanta::Core::Tools::SecurePlayerPrefs {
namespace {

using SecurePrefsTest = Extensions::testing::PrefsFixture;

TEST_F(SecurePrefsTest, AnIntegerIsStoredScrambledWithItsOwnKey) {
    SecurePrefsInt gems("gems");
    gems.Set(1500);
    const std::int32_t key = Store().GetInt("pr_key_s_gems");
    EXPECT_GE(key, 0);
    EXPECT_EQ(Store().GetInt("s_gems"), BitHelper::ShuffleBits(1500 ^ key, key));
    EXPECT_NE(Store().GetInt("s_gems"), 1500);
    EXPECT_EQ(gems.Xor(1500), 1500 ^ key);
    EXPECT_FALSE(Store().HasKey("gems"));
}

TEST_F(SecurePrefsTest, ValuesReadBackAfterARestart) {
    const std::int32_t ints[] = {0, 1, -1, 1500, std::numeric_limits<std::int32_t>::min()};
    const float floats[] = {0.0f, -0.0f, 1.5f, -3.25e-20f, std::numeric_limits<float>::infinity()};
    for (int i = 0; i < 5; ++i) {
        const std::string name = "v" + std::to_string(i);
        SecurePrefsInt(name).Set(ints[i]);
        SecurePrefsFloat(name + "f").Set(floats[i]);
    }
    engine::PlayerPrefs::Save();

    engine::PrefsStore next = Flushed();
    engine::ScopedPlayerPrefs restarted(next);
    for (int i = 0; i < 5; ++i) {
        const std::string name = "v" + std::to_string(i);
        EXPECT_EQ(SecurePrefsInt(name).GetValue(), ints[i]);
        EXPECT_EQ(std::bit_cast<std::uint32_t>(SecurePrefsFloat(name + "f").GetValue()),
                  std::bit_cast<std::uint32_t>(floats[i]));
    }
}

TEST_F(SecurePrefsTest, AFloatWhoseScrambledPatternIsANaNReadsBack) {
    constexpr std::int32_t Key = 1234567;
    Store().SetInt("pr_key_s_speed", Key);
    // The value whose scrambled pattern is a signalling NaN with a payload.
    const std::int32_t nanPattern = 0x7F800123;
    const float value = std::bit_cast<float>(BitHelper::UnshuffleBits(nanPattern, Key) ^ Key);
    SecurePrefsFloat("speed").Set(value);
    EXPECT_EQ(std::bit_cast<std::int32_t>(Flushed().GetFloat("s_speed")), nanPattern);

    engine::PrefsStore next = Flushed();
    engine::ScopedPlayerPrefs restarted(next);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(SecurePrefsFloat("speed").GetValue()),
              std::bit_cast<std::uint32_t>(value));
}

TEST_F(SecurePrefsTest, AnOlderPlainEntryIsTheDefaultAndStaysAsItWas) {
    Store().SetInt("gems", 7);
    Store().SetFloat("speed", 2.5f);
    SecurePrefsInt gems("gems", 3);
    SecurePrefsFloat speed("speed");
    EXPECT_EQ(gems.GetValue(), 7);
    EXPECT_EQ(speed.GetValue(), 2.5f);
    gems.Set(8);
    speed.Set(4.0f);
    EXPECT_EQ(Store().GetInt("gems"), 7);
    EXPECT_EQ(Store().GetFloat("speed"), 2.5f);
    EXPECT_EQ(SecurePrefsInt("gems", 3).GetValue(), 8);
    EXPECT_EQ(SecurePrefsInt("missing", 3).GetValue(), 3);
}

TEST_F(SecurePrefsTest, IntegersWaitForTheNextFlushAndFloatsFlushAtOnce) {
    SecurePrefsInt gems("gems");
    gems.Set(5);
    EXPECT_FALSE(Flushed().HasKey("s_gems"));
    SecurePrefsFloat speed("speed");
    speed.Set(1.0f);
    EXPECT_TRUE(Flushed().HasKey("s_speed"));
    // The flush takes everything written so far, the integer and both keys included.
    EXPECT_TRUE(Flushed().HasKey("s_gems"));
    EXPECT_TRUE(Flushed().HasKey("pr_key_s_gems"));
}

TEST_F(SecurePrefsTest, TheKeyIsMadeOnceAndAVisibleValueStillLags) {
    SecurePrefsInt first("gems");
    const std::int32_t key = Store().GetInt("pr_key_s_gems");
    first.Set(40);
    SecurePrefsInt second("gems");
    EXPECT_EQ(Store().GetInt("pr_key_s_gems"), key);
    EXPECT_EQ(second.GetValue(), 40);
    second.Set(45, false);
    EXPECT_EQ(second.GetVisibleValue(), 40);
    EXPECT_EQ(second.ToString(), "40");

    // Losing the key loses the value: a new key reads the old entry as another number.
    Store().DeleteKey("pr_key_s_gems");
    SecurePrefsInt third("gems");
    EXPECT_NE(Store().GetInt("pr_key_s_gems"), key);
    EXPECT_NE(third.GetValue(), 45);
}

}  // namespace
}  // namespace Orvanta::Core::Tools::SecurePlayerPrefs
