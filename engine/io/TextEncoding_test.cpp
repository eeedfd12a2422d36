#include "engine/io/TextEncoding.h"

#include <gtest/gtest.h>

namespace engine::io {
namespace {

using namespace std::string_literals;

struct DecodeCase {
    const char* name;
    std::string bytes;
    std::string expected;
};

void PrintTo(const DecodeCase& decodeCase, std::ostream* out) {
    *out << decodeCase.name;
}

class DecodeTextTest : public ::testing::TestWithParam<DecodeCase> {};

TEST_P(DecodeTextTest, DecodesByItsMark) {
    EXPECT_EQ(DecodeText(GetParam().bytes), GetParam().expected);
}

// "é€😀" covers a two-, a three- and a four-byte UTF-8 sequence (a surrogate pair in UTF-16).
INSTANTIATE_TEST_SUITE_P(
    Marks, DecodeTextTest,
    ::testing::Values(DecodeCase{"NoMarkIsUtf8", "a\xC3\xA9", "a\xC3\xA9"},
                      DecodeCase{"Utf8MarkDropped",
                                 "\xEF\xBB\xBF"
                                 "abc",
                                 "abc"},
                      DecodeCase{"Utf8MarkOnly", "\xEF\xBB\xBF", ""},
                      DecodeCase{"Utf16Le", "\xFF\xFE\xE9\x00\xAC\x20\x3D\xD8\x00\xDE"s,
                                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      DecodeCase{"Utf16Be", "\xFE\xFF\x00\xE9\x20\xAC\xD8\x3D\xDE\x00"s,
                                 "\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80"},
                      DecodeCase{"Utf32Le", "\xFF\xFE\x00\x00\x00\xF6\x01\x00"s, "\xF0\x9F\x98\x80"},
                      DecodeCase{"Utf32Be", "\x00\x00\xFE\xFF\x00\x01\xF6\x00"s, "\xF0\x9F\x98\x80"},
                      DecodeCase{"UnpairedSurrogateReplaced", "\xFF\xFE\x3D\xD8\x41\x00"s,
                                 "\xEF\xBF\xBD"
                                 "A"},
                      DecodeCase{"TruncatedUnitReplaced", "\xFF\xFE\x41\x00\x42"s, "A\xEF\xBF\xBD"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace engine::io
