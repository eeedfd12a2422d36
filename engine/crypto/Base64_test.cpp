/*
 * Checks encoding and decoding on known pairs, then the texts the decoder must skip through or
 * refuse.
 */
#include <gtest/gtest.h>

#include "engine/crypto/Base64.h"
#include "engine/crypto/testing/Hex.h"

namespace engine {
namespace {

TEST(Base64Test, EncodesWithPadding) {
    // Lengths 0 to 6 cover no padding, one '=' and two.
    const std::pair<const char*, const char*> vectors[] = {{"", ""},
                                                           {"f", "Zg=="},
                                                           {"fo", "Zm8="},
                                                           {"foo", "Zm9v"},
                                                           {"foob", "Zm9vYg=="},
                                                           {"fooba", "Zm9vYmE="},
                                                           {"foobar", "Zm9vYmFy"}};
    for (const auto& [plain, encoded] : vectors) {
        EXPECT_EQ(Base64Encode(AsBytes(plain)), encoded);
        const auto decoded = Base64Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_EQ(AsText(*decoded), plain);
    }
    // The first two six-bit groups are 62 and 63, which reach the two symbols that are neither
    // letters nor digits.
    EXPECT_EQ(Base64Encode(FromHex("fbff")), "+/8=");
}

TEST(Base64Test, DecodesStrictlyButSkipsLineBreaks) {
    EXPECT_EQ(AsText(*Base64Decode("Zm9v\nYmFy\r\n")), "foobar");
    EXPECT_EQ(AsText(*Base64Decode(" Zm9v YmE= ")), "fooba");
    // These fail by different checks: "Zm9" by length, "Zm=v" by data after padding, "====" by too
    // much padding, and "Zm9v-mFy" by its '-'.
    for (const char* invalid : {"Zm9", "Zg", "Zm=v", "Zm9v=", "Zg===", "====", "Zm9v-mFy", R"({"a":1})"}) {
        EXPECT_FALSE(Base64Decode(invalid).has_value()) << invalid;
    }
    // The explicit length keeps the view from ending at the NUL, which must be refused and not
    // skipped.
    EXPECT_FALSE(Base64Decode(std::string_view("Zm9v\0YmFy", 9)).has_value());
}

}  // namespace
}  // namespace engine
