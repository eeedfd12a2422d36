/*
 * Pins down the text helpers with tables of inputs and exact results, giving as much room to
 * malformed text as to good text. Most tests need no running app; the log test uses the app
 * fixture and captures log entries. The translation tests install a small translator for a limited
 * scope.
 */
#include "core/tools/StringExtensions.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/tools/DDebug.h"
#include "core/tools/KeyTranslation.h"
#include "engine/log/Log.h"
#include "engine/testing/AppFixture.h"

namespace Orvanta::Core::Tools::Extensions {
namespace {

using engine::Color32;
using engine::DayOfWeek;

TEST(ToColorTest, ReadsHexadecimalColoursWithOrWithoutTheHash) {
    struct Case {
        const char* text;
        Color32 expected;
    };
    // A short form doubles each digit: in "0008" the last one is the alpha, 0x88 = 136. In
    // "b5c8e080" the alpha is 0x80 = 128, and without alpha digits it is 255.
    for (const Case& c : {Case{"#B5C8E0", {181, 200, 224, 255}}, Case{"B5C8E0", {181, 200, 224, 255}},
                          Case{"b5c8e080", {181, 200, 224, 128}}, Case{"#fff", {255, 255, 255, 255}},
                          Case{"0008", {0, 0, 0, 136}}}) {
        EXPECT_EQ(ToColor32(c.text), c.expected) << c.text;
        // Converting the floating-point colour by hand must agree with the direct route.
        EXPECT_EQ(Color32::FromColor(ToColor(c.text)), c.expected) << c.text;
    }
}

TEST(ToColorTest, GivesWhiteForTextThatIsNoColour) {
    // "" becomes "#", which has no digits. A text already starting with "#" gets no second one, so
    // "##B5C8E0" fails on its own doubled sign. Five digits, a trailing blank and a colour name
    // are refused too.
    for (const char* text : {"", "#", "##B5C8E0", "B5C8E", "B5C8E0 ", "white", "#GGGGGG", "rgb(1,2,3)"}) {
        EXPECT_EQ(ToColor(text), WHITE_COLOR) << '"' << text << '"';
        EXPECT_EQ(ToColor32(text), (Color32{255, 255, 255, 255})) << '"' << text << '"';
    }
}

TEST(DictionaryToJsonStringTest, WritesPairsUnquoted) {
    EXPECT_EQ(DictionaryToJsonString(std::map<int, int>{}), "{ }");
    EXPECT_EQ(DictionaryToJsonString(std::map<int, int>{{1, 10}, {2, 20}}), "{ 1: 10, 2: 20}");
    EXPECT_EQ(DictionaryToJsonString(std::map<std::string, const char*>{{"a", nullptr}}), "{ a: null}");
    // OrderedDictionary yields its pairs in the order they were added, so "z" comes before "a"; a
    // std::map would sort them.
    EXPECT_EQ(DictionaryToJsonString(OrderedDictionary<std::string, std::optional<double>>{
                  {"z", 0.5}, {"a", std::nullopt}, {"b", 2.0}}),
              "{ z: 0.5, a: null, b: 2}");
    // The pointer is followed to its bool, which the composite format writes with a capital
    // letter.
    EXPECT_EQ(DictionaryToJsonString(std::map<std::string, std::shared_ptr<bool>>{
                  {"on", std::make_shared<bool>(true)}, {"x", nullptr}}),
              "{ on: True, x: null}");
}

class TranslateTest : public ::testing::Test {
  protected:
    // Knows a single key and answers others as happens without a localisation: the key itself, or
    // nothing when asked for that.
    struct Dictionary final : IKeyTranslator {
        std::string TranslateKey(std::string_view key, bool emptyIfNotFound) override {
            if (key == "hello")
                return "merhaba";
            return emptyIfNotFound ? "" : std::string(key);
        }
    };
};

TEST_F(TranslateTest, WithoutALocalisationAKeyGivesItselfOrNothing) {
    EXPECT_EQ(Translate("menu.play"), "menu.play");
    EXPECT_EQ(Translate("menu.play", true), "");
    EXPECT_EQ(Translate(""), "");
}

TEST_F(TranslateTest, AnInstalledLocalisationAnswersUntilItsScopeEnds) {
    Dictionary dictionary;
    {
        // The translator is in force only inside these braces. The dictionary is declared outside
        // them, so it outlives its installation.
        ScopedKeyTranslator installed(dictionary);
        EXPECT_EQ(Translate("hello"), "merhaba");
        EXPECT_EQ(Translate("unknown", true), "");
    }
    EXPECT_EQ(Translate("hello"), "hello");
}

TEST(ParseDayOfWeekTest, AcceptsTheSevenNamesInAnyCaseWithBlanksAround) {
    struct Case {
        const char* text;
        DayOfWeek day;
    };
    // The blanks include a tab, a line break and the no-break space U+00A0, which trimming must
    // recognise as well as the plain space.
    for (const Case& c :
         {Case{"sunday", DayOfWeek::Sunday}, Case{"Monday", DayOfWeek::Monday},
          Case{"  TUESDAY\t", DayOfWeek::Tuesday}, Case{"\u00A0wednesday\n", DayOfWeek::Wednesday},
          Case{"thursday", DayOfWeek::Thursday}, Case{"Friday ", DayOfWeek::Friday},
          Case{"saturDAY", DayOfWeek::Saturday}}) {
        EXPECT_EQ(ParseDayOfWeek(c.text), c.day) << c.text;
        EXPECT_EQ(TryParseDayOfWeek(c.text), c.day) << c.text;
    }
}

TEST(ParseDayOfWeekTest, RejectsEverythingElse) {
    // Blanks are trimmed only at the ends, so "sun day" fails, and the number of a day is not
    // accepted for its name.
    for (const char* text : {"", "mon", "sun day", "mondays", "lundi", "0"}) {
        EXPECT_THROW(ParseDayOfWeek(text), std::out_of_range) << text;
        EXPECT_EQ(TryParseDayOfWeek(text), std::nullopt) << text;
    }
}

TEST(CutFloatTest, KeepsDigitsAndFullStopsAndReadsThem) {
    // The comma vanishes, joining 12 and 5 to 125, while the stop after "kg" is kept.
    EXPECT_EQ(CutFloatString("-12,5 kg."), "125.");
    EXPECT_EQ(CutFloatString("£1.234,50"), "1.23450");
    EXPECT_FLOAT_EQ(CutFloat("price: 1.5$"), 1.5f);
    EXPECT_FLOAT_EQ(CutFloat("-3"), 3.0f);
    EXPECT_EQ(CutFloat("1.2.3"), 0.0f);
    EXPECT_EQ(CutFloat("none"), 0.0f);
}

TEST(NumberDictionaryTest, ReadsKeyValuePiecesAndSkipsMalformedOnes) {
    // "x-5" has no numeric key, "6" and the empty piece have one part, and "7-8-9" and "3--1" have
    // three, the middle one of "3--1" being empty. The integer parser accepts blanks around a
    // number and a leading plus, so " 10 - 11 " and "+12-13" are kept.
    const auto ints = ToIntDictionary("1-2,3-4,x-5,6,,7-8-9, 10 - 11 ,3--1,+12-13");
    EXPECT_EQ((std::vector<std::pair<int, int>>{ints.begin(), ints.end()}),
              (std::vector<std::pair<int, int>>{{1, 2}, {3, 4}, {10, 11}, {12, 13}}));
    EXPECT_THROW(ToIntDictionary("1-2,1-3"), std::invalid_argument);

    // Commas split the text before values are parsed, so "4-1,000.25" gives 4 → 1 and a piece
    // "000.25" that is skipped.
    const auto floats = ToFloatDictionary("2-0.5,3-1e2,4-1,000.25,5-x");
    EXPECT_EQ((std::vector<std::pair<int, float>>{floats.begin(), floats.end()}),
              (std::vector<std::pair<int, float>>{{2, 0.5f}, {3, 100.0f}, {4, 1.0f}}));
    // Splitting "" gives one empty piece, which has no "-" and is skipped.
    EXPECT_TRUE(ToIntDictionary("").empty());
}

TEST(UrlEscapeTest, WritesEverySpaceAsPercentTwenty) {
    EXPECT_EQ(UrlEscape("a b"), "a%20b");
    // A plus in the text becomes "%2B", so it cannot be mistaken for a space.
    EXPECT_EQ(UrlEscape("1+1 = 2?"), "1%2B1%20%3D%202%3F");
    // "ü" is the two UTF-8 bytes C3 and BC, each escaped separately.
    EXPECT_EQ(UrlEscape("Word Game: ü"), "Word%20Game%3A%20%C3%BC");
    EXPECT_EQ(UrlEscape("safe-._~"), "safe-._~");
}

TEST(FormatNumberTest, ShortensThousandsAndMillions) {
    struct Case {
        std::int64_t number;
        const char* text;
    };
    // The cases sit on both sides of each limit and on roundings: 1050 is 1.05 thousand, written
    // "1.1k", and 123456789 is 123.456789 million, written "123.5M".
    for (const Case& c : {Case{0, "0"}, Case{999, "999"}, Case{1000, "1k"}, Case{1500, "1.5k"},
                          Case{1050, "1.1k"}, Case{999999, "1000k"}, Case{1000000, "1M"},
                          Case{123456789, "123.5M"}, Case{-999, "-999"}, Case{-5000000, "-5,000,000"}}) {
        EXPECT_EQ(FormatNumber(c.number), c.text) << c.number;
    }
}

TEST(ArrayToStringTest, EndsWithThePostfix) {
    EXPECT_EQ(ArrayToString(std::vector<std::string>{"a", "b"}), "a,b;");
    EXPECT_EQ(ArrayToString(std::vector<std::string>{"a"}), "a;");
    EXPECT_EQ(ArrayToString(std::vector<std::string>{}), "");
    // The empty middle text leaves two separators in a row, and the postfix replaces the last
    // separator.
    EXPECT_EQ(ArrayToString(std::vector<std::string>{"a", "", "c"}, " | ", "."), "a |  | c.");
}

class StringLogTest : public engine::testing::AppFixture {};

TEST_F(StringLogTest, LogLinesStaySilentUnlessTheDebugLogIsOpened) {
    engine::ScopedLogCapture capture;
    // Both levels, with and without a colour, must be dropped at the default threshold.
    Log("quiet");
    LogWarning("quiet", engine::Color::Black());
    EXPECT_TRUE(capture->Entries().empty());

    // With the threshold at Debug the same helpers reach the engine log, each at its own level.
    DDebug::SetLogLevelType(DDebug::LogLevel::Debug);
    Log("shown", engine::Color::Black());
    LogWarning("warned");
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Info, "shown"));
    EXPECT_TRUE(capture->Contains(engine::LogLevel::Warning, "warned"));
}

}  // namespace
}  // namespace Orvanta::Core::Tools::Extensions
