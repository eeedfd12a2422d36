/*
 * Checks the lenient converters by passing raw JSON through a two-member record and comparing what
 * is read with tables of expected values. Reading goes through ReadThrough, so a converter runs as
 * a field of a document and must leave the next member readable. Writing goes through
 * WriteThrough, which calls the converter directly and gives the dumped text. The tests share no
 * state and can run in any order.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "migration/converters/BooksConverters.h"
#include "migration/converters/FlexibleCollectionConverters.h"
#include "migration/converters/FlexibleScalarConverters.h"
#include "migration/converters/PersistStateConverter.h"
#include "migration/records/LevelBoard.h"

namespace Client::Scripts::React::Serialization {
namespace {

using Data::Progress::LevelSymbolData;
using Data::Progress::LevelTableWord;
using engine::json::JsonError;
using Models::SpecialClass::PersistState;

// A record with one member read by the converter under test, and a plain member after it: a value the
// converter does not take must still be consumed whole, so that "after" reads as usual.
template <class Converter, class T>
struct Probe {
    T Value{};
    // Starts at 0 while the document carries 5, so a member that was never read shows up as a
    // mismatch.
    std::int32_t After = 0;
    static constexpr auto JsonFields() {
        return std::tuple{LegacyField<Converter>("value", &Probe::Value),
                          LegacyField("after", &Probe::After)};
    }
};

// The argument is spliced in as raw JSON, so a string case brings its own quotes: "42" with its
// quotes gives {"value":"42","after":5}. A JsonError from the converter passes through to the
// caller, which the range tests rely on.
template <class Converter, class T>
T ReadThrough(const std::string& value) {
    const auto probe = engine::json::FromJson<Probe<Converter, T>>(R"({"value":)" + value + R"(,"after":5})");
    EXPECT_EQ(probe.After, 5) << value;
    return probe.Value;
}

// No record surrounds the value, so the result is its bare JSON text. T is deduced, hence the
// typed arguments such as std::int32_t{12}.
template <class Converter, class T>
std::string WriteThrough(const T& value) {
    Json out;
    Converter::Write(out, value);
    return engine::json::Dump(out);
}

template <class T>
struct Case {
    const char* json;
    T expected;
};

// Neither 4.0 nor the text "4.2" is an integer, so both give 0. The text "9999999999" gives 0 as
// well, because a failed text parse is a fallback and not an error.
TEST(FlexibleIntConverterTest, ReadsNumbersAndDecimalTextElseZero) {
    for (const Case<std::int32_t>& c : std::vector<Case<std::int32_t>>{
             {"42", 42},
             {R"("42")", 42},
             {R"(" 42 ")", 42},
             {R"("-7")", -7},
             {"-2147483648", INT32_MIN},
             {R"("4.2")", 0},
             {R"("")", 0},
             {R"("null")", 0},
             {"null", 0},
             {"true", 0},
             {"4.0", 0},
             {R"({"a":[1,2]})", 0},
             {"[1]", 0},
             {R"("x")", 0},
             {R"("9999999999")", 0},
         })
        EXPECT_EQ((ReadThrough<FlexibleIntConverter, std::int32_t>(c.json)), c.expected) << c.json;
    EXPECT_EQ((WriteThrough<FlexibleIntConverter>(std::int32_t{12})), "12");
}

// Takes the first integers past both ends of the signed 32-bit range and the largest unsigned
// 64-bit one. The error is caught by hand because its member and value are checked too.
TEST(FlexibleIntConverterTest, OnlyANumberBeyond32BitsFailsTheDocument) {
    for (const char* number : {"2147483648", "-2147483649", "18446744073709551615"}) {
        try {
            ReadThrough<FlexibleIntConverter, std::int32_t>(number);
            ADD_FAILURE() << number << " was read";
        } catch (const JsonError& error) {
            // The converter is given no member name, so this shows that the enclosing record read
            // has added it.
            EXPECT_EQ(error.Member(), "value");
            EXPECT_EQ(error.Value(), number);
        }
    }
}

TEST(FlexibleNullableIntConverterTest, ReadsLikeTheIntConverterWithAbsentForTheRest) {
    using Converter = FlexibleNullableIntConverter;
    for (const Case<std::optional<std::int32_t>>& c : std::vector<Case<std::optional<std::int32_t>>>{
             {R"("7")", 7},
             {"7", 7},
             {R"("")", std::nullopt},
             {R"("null")", std::nullopt},
             {"null", std::nullopt},
             {R"("x")", std::nullopt},
             {"7.0", std::nullopt},
             {"[7]", std::nullopt},
             {R"({"7":7})", std::nullopt},
         })
        EXPECT_EQ((ReadThrough<Converter, std::optional<std::int32_t>>(c.json)), c.expected) << c.json;
    // A range error still escapes although the member is optional. The extra parentheses keep the
    // comma between the template arguments from splitting the macro's arguments.
    EXPECT_THROW((ReadThrough<Converter, std::optional<std::int32_t>>("4294967296")), JsonError);
    EXPECT_EQ(WriteThrough<Converter>(std::optional<std::int32_t>()), "null");
    EXPECT_EQ(WriteThrough<Converter>(std::optional<std::int32_t>(-3)), "-3");
}

// 5000000001 does not fit 32 bits, which shows that nothing is narrowed on the way.
// 18446744073709551615 is a valid unsigned JSON integer but exceeds the signed 64-bit maximum, so
// the converter catches the range error and gives nullopt.
TEST(FlexibleNullableLongConverterTest, BothNamesRead64BitValuesAndNeverFail) {
    const std::vector<Case<std::optional<std::int64_t>>> cases{
        {"5000000001", 5000000001},
        {R"(" 5000000001 ")", 5000000001},
        {R"("-1")", -1},
        {"18446744073709551615", std::nullopt},
        {R"("99999999999999999999")", std::nullopt},
        {R"("abc")", std::nullopt},
        {"null", std::nullopt},
        {"true", std::nullopt},
        {"[1]", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((ReadThrough<FlexibleNullableLongConverter, std::optional<std::int64_t>>(c.json)),
                  c.expected)
            << c.json;
        EXPECT_EQ((ReadThrough<NullableLongFlexibleConverter, std::optional<std::int64_t>>(c.json)),
                  c.expected)
            << c.json;
    }
    EXPECT_EQ(WriteThrough<NullableLongFlexibleConverter>(std::optional<std::int64_t>()), "null");
}

// Text must be true or 1 after trimming, so "yes" is false, while an integer just has to be
// non-zero. 1.0 is a floating-point token and gives false.
TEST(FlexibleBoolConverterTest, TrueForTrueNonZeroAndTheWordsTrueAndOne) {
    for (const Case<bool>& c : std::vector<Case<bool>>{
             {R"("TRUE ")", true},
             {R"(" true")", true},
             {R"("1")", true},
             {"5", true},
             {"-1", true},
             {"true", true},
             {R"("yes")", false},
             {R"("0")", false},
             {R"("false")", false},
             {"0", false},
             {"null", false},
             {R"("")", false},
             {R"("null")", false},
             {R"({"isPause":true})", false},
             {"[true]", false},
             {"1.0", false},
         })
        EXPECT_EQ((ReadThrough<FlexibleBoolConverter, bool>(c.json)), c.expected) << c.json;
    EXPECT_THROW((ReadThrough<FlexibleBoolConverter, bool>("2147483648")), JsonError);
    EXPECT_EQ(WriteThrough<FlexibleBoolConverter>(true), "true");
}

// One bad element discards the whole list: the text [1,"x"] does not keep its 1. A lone object is
// tried as one element, and {"a":1} is no integer, so the list ends up empty.
TEST(FlexibleListConverterTest, IntegersFromArraysAndTextHoldingThem) {
    using Converter = FlexibleListConverter<std::int32_t>;
    using List = std::vector<std::int32_t>;
    for (const Case<List>& c : std::vector<Case<List>>{
             {R"("[1,2]")", {1, 2}},
             {"[1,2]", {1, 2}},
             {R"(" [3] ")", {3}},
             {R"(["4"," 5"])", {4, 5}},
             {R"("[]")", {}},
             {R"("")", {}},
             {R"("null")", {}},
             {"null", {}},
             {R"("1,2")", {}},
             {"3", {}},
             {R"({"a":1})", {}},
             {R"("[1,\"x\"]")", {}},
             {R"("[1,")", {}},
             {R"([1,{"a":2}])", {}},
         }) {
        const auto read = ReadThrough<Converter, std::optional<List>>(c.json);
        ASSERT_TRUE(read.has_value()) << c.json;
        EXPECT_EQ(*read, c.expected) << c.json;
    }
    EXPECT_EQ(WriteThrough<Converter>(std::optional<List>()), "[]");
    EXPECT_EQ(WriteThrough<Converter>(std::optional<List>(List{1, 2})), "[1,2]");
}

TEST(FlexibleListConverterTest, RecordsFromAnArrayTextOrOneObject) {
    using Converter = FlexibleListConverter<LevelTableWord>;
    using List = std::vector<LevelTableWord>;
    // Collects the words in list order, with ? for a record that has none, so such a record is not
    // mistaken for an empty list.
    const auto words = [](const char* json) {
        std::vector<std::string> read;
        const auto list = ReadThrough<Converter, std::optional<List>>(json);
        for (const LevelTableWord& word : *list)
            read.push_back(word.Word.value_or("?"));
        return read;
    };
    EXPECT_THAT(words(R"({"Word":"SUN","question":"It shines"})"), ::testing::ElementsAre("SUN"));
    EXPECT_THAT(words(R"("[{\"word\":\"UP\"},{\"WORD\":\"DOWN\"}]")"), ::testing::ElementsAre("UP", "DOWN"));
    EXPECT_THAT(words(R"([{"word":"A"},{"word":"B"}])"), ::testing::ElementsAre("A", "B"));
    // The second record cannot be read, and the list is converted as a whole, so A is lost with
    // it.
    EXPECT_THAT(words(R"([{"word":"A"},{"correct":"maybe"}])"), ::testing::IsEmpty());
}

TEST(FlexibleDictionaryConverterTest, MapsFromObjectsAndTextHoldingThemNeverFromArrays) {
    using Symbols = Dictionary<std::string, LevelSymbolData>;
    using Converter = FlexibleDictionaryConverter<std::string, LevelSymbolData>;
    const auto ids = [](const char* json) {
        std::vector<std::string> read;
        const auto map = ReadThrough<Converter, std::optional<Symbols>>(json);
        for (const auto& [key, symbol] : *map)
            read.push_back(key + "=" + symbol.Id.value_or("?"));
        return read;
    };
    EXPECT_THAT(ids(R"("{}")"), ::testing::IsEmpty());
    EXPECT_THAT(ids("[]"), ::testing::IsEmpty());
    EXPECT_THAT(ids(R"([{"id":"c1"}])"), ::testing::IsEmpty());
    EXPECT_THAT(ids(R"("x")"), ::testing::IsEmpty());
    EXPECT_THAT(ids(R"({"c1":5})"), ::testing::IsEmpty());
    // c2 stands before c1 in the text and must stay there: the dictionary keeps document order and
    // does not sort its keys.
    EXPECT_THAT(ids(R"("{\"c2\":{\"id\":\"c2\"},\"c1\":{\"Id\":\"c1\"}}")"),
                ::testing::ElementsAre("c2=c2", "c1=c1"));
    EXPECT_THAT(ids(R"({"c1":{"ID":"c1","symbolType":"lockDouble"}})"), ::testing::ElementsAre("c1=c1"));
    EXPECT_EQ(WriteThrough<Converter>(std::optional<Symbols>()), "{}");

    using ByIndex = Dictionary<std::int32_t, std::vector<std::string>>;
    using IndexConverter = FlexibleDictionaryConverter<std::int32_t, std::vector<std::string>>;
    // Integer keys are parsed from text that may carry blanks, so " 2" becomes 2, while a key such
    // as "x" empties the map.
    const auto byIndex =
        ReadThrough<IndexConverter, std::optional<ByIndex>>(R"({" 2":["c2","c4"],"1":["c1"]})");
    ASSERT_EQ(byIndex->size(), 2u);
    EXPECT_THAT(byIndex->at(2), ::testing::ElementsAre("c2", "c4"));
    EXPECT_TRUE((ReadThrough<IndexConverter, std::optional<ByIndex>>(R"({"x":["c1"]})")->empty()));
    EXPECT_EQ(WriteThrough<IndexConverter>(std::optional<ByIndex>(ByIndex{{2, {"c2"}}})), R"({"2":["c2"]})");
}

TEST(ThemeBooksConverterTest, ABookFromAnObjectOrExactObjectTextElseAbsent) {
    using Book = std::optional<Models::PersistFiles::ThemeBooks>;
    const std::string object = R"({"key":17,"name":"Myths","levels":"[]"})";
    const auto key = [](const Book& book) { return book ? std::optional(book->Key) : std::nullopt; };
    EXPECT_EQ(key(ReadThrough<ThemeBooksConverter, Book>(object)), 17);
    EXPECT_EQ(key(ReadThrough<ThemeBooksConverter, Book>(engine::json::Dump(Json(object)))), 17);
    // One blank before the brace is enough to refuse the first case, because this converter tests
    // the text without trimming it, unlike the list and map converters.
    for (const std::string& refused :
         {engine::json::Dump(Json(" " + object)), std::string(R"("null")"), std::string("null"),
          std::string("5"), std::string(R"(["x"])"), std::string(R"({"key":17,"levels":[]})")})
        EXPECT_EQ(key(ReadThrough<ThemeBooksConverter, Book>(refused)), std::nullopt) << refused;
    EXPECT_EQ(WriteThrough<ThemeBooksConverter>(Book()), "null");
}

TEST(PersistStateConverterTest, EveryFormOfTheMarker) {
    // -1 and true also fill in for a missing member: {"rehydrated":false} gives {-1, false} and
    // {"version":"4"} gives {4, true}.
    const PersistState fresh{-1, true};
    // Text may be wrapped in one more pair of quotes, and in the version 5 case the quotes inside
    // that pair are not escaped once the outer string is decoded. 2147483648 gives the fresh
    // marker here, where FlexibleIntConverter would throw.
    for (const Case<PersistState>& c : std::vector<Case<PersistState>>{
             {R"({"version":-1,"rehydrated":true})", fresh},
             {R"("{\"version\":2,\"rehydrated\":false}")", {2, false}},
             {R"({"rehydrated":false})", {-1, false}},
             {R"({"version":"4"})", {4, true}},
             {"3", {3, true}},
             {R"("3")", {3, true}},
             {R"("\"3\"")", {3, true}},
             {R"("\"{\"version\":5}\"")", {5, true}},
             {"null", fresh},
             {R"("abc")", fresh},
             {R"("")", fresh},
             {R"("null")", fresh},
             {R"({"version":"x"})", fresh},
             {"2147483648", fresh},
             {"true", fresh},
             {"[3]", fresh},
         })
        EXPECT_EQ((ReadThrough<PersistStateConverter, PersistState>(c.json)), c.expected) << c.json;
    // The marker is written as a string holding JSON, with its quotes escaped, while ToString
    // gives the inner text itself.
    EXPECT_EQ(WriteThrough<PersistStateConverter>(fresh), R"("{\"version\":-1,\"rehydrated\":true}")");
    EXPECT_EQ(fresh.ToString(), R"({"version":-1,"rehydrated":true})");
}

}  // namespace
}  // namespace Client::Scripts::React::Serialization
