/*
 * Checks the JSON layer from the outside: text goes in through FromJson, FromJsonOverwrite or
 * Parse, and the result is compared member by member or as the exact text that ToJson or Dump
 * gives back. The record types below publish their members through a static JsonFields tuple,
 * which drives both directions. Failures are caught as JsonError, whose Member() and Value() tell
 * where reading stopped. Each test builds its own data, so the tests may run in any order.
 */
#include "engine/json/Json.h"
#include "engine/json/MessageJson.h"
#include "engine/json/Scalars.h"

#include <google/protobuf/timestamp.pb.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace engine::json {
namespace {

using ::testing::HasSubstr;

struct Word {
    std::string Text;
    std::int32_t Length = 0;
    // The order of this tuple is the order of the written keys, so swapping entries breaks the
    // tests that compare whole texts.
    static constexpr auto JsonFields() {
        return std::tuple{Field{"text", &Word::Text}, Field{"length", &Word::Length}};
    }
};

class Lives {
  public:
    std::int32_t Count() const { return _count; }
    const Word& Last() const { return _last; }
    const std::vector<Word>& Words() const { return _words; }
    bool Unlimited() const { return _unlimited; }

    // Being a member, this function may take pointers to the private fields, so reading can fill
    // them without setters.
    static constexpr auto JsonFields() {
        return std::tuple{Field{"count", &Lives::_count}, Field{"unlimited", &Lives::_unlimited},
                          Field{"last", &Lives::_last}, Field{"words", &Lives::_words}};
    }

  private:
    // The default differs from zero so that a kept value can be told from a zeroed one.
    std::int32_t _count = 5;
    bool _unlimited = false;
    Word _last{"start", 5};
    std::vector<Word> _words;
};

struct Base {
    std::int32_t Version = -1;
    static constexpr auto JsonFields() { return std::tuple{Field{"version", &Base::Version}}; }
};

struct Derived : Base {
    std::string Name = "none";
    static constexpr auto JsonFields() {
        // The base's fields come first in the joined tuple, which puts "version" ahead of "name"
        // in the output.
        return std::tuple_cat(Base::JsonFields(), std::tuple{Field{"name", &Derived::Name}});
    }
};

TEST(JsonRecordTest, MissingMembersKeepTheirValuesAndExtraKeysAreIgnored) {
    // Neither "count" nor the nested "length" is given, so both 5s checked below come from the
    // member initializers.
    Lives lives = FromJson<Lives>(R"({"unlimited":true,"last":{"text":"cat"},"extra":[1,2]})");
    EXPECT_EQ(lives.Count(), 5);
    EXPECT_TRUE(lives.Unlimited());
    EXPECT_EQ(lives.Last().Text, "cat");
    EXPECT_EQ(lives.Last().Length, 5);  // kept inside the nested record too
    EXPECT_TRUE(lives.Words().empty());

    // A whole text of null gives a record with its defaults instead of an error.
    Lives defaults = FromJson<Lives>("null");
    EXPECT_EQ(defaults.Count(), 5);
}

TEST(JsonRecordTest, KeysMatchExactlyFirstThenIgnoringLetterCase) {
    // "TEXT" is only a fallback: the exact "text" wins wherever it stands.
    Word exact = FromJson<Word>(R"({"TEXT":"upper","text":"exact","LENGTH":4})");
    EXPECT_EQ(exact.Text, "exact");
    EXPECT_EQ(exact.Length, 4);
    // Without an exact key the first one that differs in case only is read.
    Word folded = FromJson<Word>(R"({"Text":"first","tEXT":"second"})");
    EXPECT_EQ(folded.Text, "first");
    // A key that differs in more than case is still unknown.
    EXPECT_EQ(FromJson<Word>(R"({"texts":"no"})").Text, "");
}

TEST(JsonRecordTest, WritesCompactlyInFieldOrder) {
    // The keys stand in the opposite order to the field lists, at both levels, so the expected
    // text shows that input order has no influence.
    Lives lives = FromJson<Lives>(R"({"words":[{"length":3,"text":"dog"}],"count":2})");
    EXPECT_EQ(
        ToJson(lives),
        R"({"count":2,"unlimited":false,"last":{"text":"start","length":5},"words":[{"text":"dog","length":3}]})");
    EXPECT_EQ(ToJson(std::vector<Word>{{"a", 1}}), R"([{"text":"a","length":1}])");
}

TEST(JsonRecordTest, ADerivedRecordCarriesItsBaseFields) {
    Derived derived = FromJson<Derived>(R"({"name":"doc"})");
    EXPECT_EQ(derived.Version, -1);
    EXPECT_EQ(derived.Name, "doc");
    EXPECT_EQ(ToJson(derived), R"({"version":-1,"name":"doc"})");
}

TEST(JsonRecordTest, AWrongKindNamesTheMemberAndTheValue) {
    try {
        // The failure lies two records deep: what() nests the member names, Member() joins them
        // with a dot, and Value() is JSON text with its quotes kept.
        FromJson<Lives>(R"({"last":{"length":"long"}})");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("member \"last\": member \"length\""));
        EXPECT_EQ(error.Member(), "last.length");
        EXPECT_EQ(error.Value(), R"("long")");
    }
    try {
        // The element's index is not part of the path. Member() stops at "words", while Value() is
        // the refused element 7 and not the whole array.
        FromJson<Lives>(R"({"words":[{"text":"a"},7]})");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Member(), "words");
        EXPECT_EQ(error.Value(), "7");
    }
    EXPECT_THROW(FromJson<Lives>("[1]"), JsonError);
    EXPECT_THROW(FromJson<Lives>("{\"count\":"), JsonError);
}

TEST(JsonUtilityTest, OverwriteChangesOnlyTheMembersInTheText) {
    Lives lives = FromJson<Lives>(R"({"count":1,"unlimited":true})");
    FromJsonOverwrite(R"({"count":3})", lives);
    EXPECT_EQ(lives.Count(), 3);
    EXPECT_TRUE(lives.Unlimited());

    // Empty text is accepted and changes nothing, unlike the malformed text in the next test.
    FromJsonOverwrite("", lives);
    EXPECT_EQ(lives.Count(), 3);
}

TEST(JsonUtilityTest, UnreadableTextIsAnErrorAndChangesNothing) {
    Lives lives = FromJson<Lives>(R"({"count":1})");
    EXPECT_THROW(FromJsonOverwrite("not json", lives), JsonError);
    // The valid "count" stands before the wrong "unlimited", yet the count stays 1, so an
    // overwrite takes effect as a whole or not at all.
    EXPECT_THROW(FromJsonOverwrite(R"({"count":4,"unlimited":"yes"})", lives), JsonError);
    EXPECT_EQ(lives.Count(), 1);
}

TEST(JsonDocumentTest, KeepsDocumentOrderAndRejectsInvalidText) {
    EXPECT_EQ(Dump(Parse(R"({ "z": 1, "a": [true, null] })")), R"({"z":1,"a":[true,null]})");
    // The sorted keys come from std::map's own iteration order, not from the document, which keeps
    // insertion order.
    EXPECT_EQ(ToJson(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})");
    EXPECT_THROW(Parse("{} trailing"), JsonError);
    // The byte 0xFF cannot occur in UTF-8, so the string has no JSON form and writing throws.
    EXPECT_THROW(ToJson(std::string("\xFF")), JsonError);
}

// A record whose typed accessor "Count" is not stored: its name claims the key "Count", which must not fill
// the stored "count".
struct Claiming {
    std::string Text;
    std::int32_t StoredCount = 0;
    static constexpr auto JsonFields() {
        return std::tuple{Ignored{"Count"}, Field{"count", &Claiming::StoredCount},
                          Field{"text", &Claiming::Text}};
    }
};

TEST(JsonRecordTest, AClaimedKeyIsIgnoredAndNeverTakenForAnotherMember) {
    // "Count" equals the ignored name exactly and so is not free to stand in for "count", while
    // "TEXT" is claimed by nobody and still fills Text.
    Claiming claimed = FromJson<Claiming>(R"({"Count":4,"TEXT":"t"})");
    EXPECT_EQ(claimed.StoredCount, 0);
    EXPECT_EQ(claimed.Text, "t");
    // "COUNT" equals no listed name exactly, so the fallback that ignores letter case may give it
    // to "count".
    EXPECT_EQ(FromJson<Claiming>(R"({"COUNT":4})").StoredCount, 4);
    EXPECT_EQ(ToJson(claimed), R"({"count":0,"text":"t"})");
}

// Built from the texts of its values; "extra" is read through its field after the constructor.
struct Texts {
    using JsonTextConstructor = Texts;
    Texts() = default;
    // A key that is missing and one that holds null both arrive here as an empty optional, as the
    // third case below shows.
    explicit Texts(const TextArguments& arguments) : Name(arguments["name"]), Size(arguments["size"]) {}

    std::optional<std::string> Name;
    std::optional<std::string> Size;
    std::int32_t Extra = 0;
    static constexpr auto JsonFields() {
        return std::tuple{Field{"name", &Texts::Name}, Field{"size", &Texts::Size},
                          Field{"extra", &Texts::Extra}};
    }
};

// Derives the constructor but does not name itself, so it is filled member by member.
struct FilledTexts : Texts {};

TEST(JsonRecordTest, ATextConstructedRecordGetsEachValueAsText) {
    struct Case {
        const char* json;
        std::optional<std::string> name;
        std::optional<std::string> size;
    };
    for (const Case& c : {
             // The key matches despite its letter case, and the number 12 reaches the constructor
             // as the text "12".
             Case{R"({"NAME":"cat","size":12})", "cat", "12"},
             Case{R"({"name":true,"size":-1.5})", "true", "-1.5"},
             Case{R"({"name":null})", std::nullopt, std::nullopt},
         }) {
        Texts texts = FromJson<Texts>(c.json);
        EXPECT_EQ(texts.Name, c.name) << c.json;
        EXPECT_EQ(texts.Size, c.size) << c.json;
    }
    EXPECT_EQ(FromJson<Texts>(R"({"extra":3})").Extra, 3);
    try {
        // An array has no text form, so the error is raised for the argument and names its member.
        FromJson<Texts>(R"({"size":[1]})");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Member(), "size");
    }
    // Filled member by member, a number is no text.
    EXPECT_THROW(FromJson<FilledTexts>(R"({"size":12})"), JsonError);
    EXPECT_EQ(FromJson<FilledTexts>(R"({"size":"12"})").Size, "12");
}

TEST(JsonWriteTest, OptionalValuesAreNullWhenAbsentAndIndentedTextKeepsTheOrder) {
    Texts texts;
    texts.Size = "2";
    EXPECT_EQ(ToJson(texts), R"({"name":null,"size":"2","extra":0})");
    EXPECT_EQ(ToIndentedJson(texts), "{\n  \"name\": null,\n  \"size\": \"2\",\n  \"extra\": 0\n}");
    // The null element becomes an empty optional and keeps its place in the list.
    EXPECT_EQ(FromJson<std::vector<std::optional<int>>>("[1,null]"),
              (std::vector<std::optional<int>>{1, {}}));
}

TEST(JsonDocumentTest, NestingBeyondTheLimitIsRefusedBeforeParsing) {
    // Opens 100000 levels against a limit of 64. The calls after it fix the boundary: depth 3
    // passes a limit of 3, depth 4 does not.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    EXPECT_THROW(Parse(deep, 64), JsonError);
    EXPECT_NO_THROW(Parse(R"([[["[[[[[[[[[["]]])", 3));  // brackets inside a string do not count
    EXPECT_THROW(Parse("[[[[]]]]", 3), JsonError);
    EXPECT_THROW(Parse("[[", 3), JsonError);  // still malformed
}

TEST(JsonScalarsTest, NumbersAndFlagsMayBeSpelledAsText) {
    EXPECT_EQ(ReadInteger<std::int32_t>(Parse(R"(" -12 ")")), -12);
    EXPECT_EQ(ReadInteger<std::int32_t>(Parse("3.0")), 3);
    EXPECT_EQ(ReadInteger<std::int64_t>(Parse("9223372036854775807")), INT64_MAX);
    // 2147483648 is one past the int32_t maximum and is refused as a number and as text. 3.5 has a
    // fraction, 1e300 exceeds the range, and the last three are of kinds that never spell an
    // integer.
    for (const char* refused :
         {"2147483648", R"("2147483648")", "3.5", "1e300", R"("x")", "null", "[]", "true"})
        EXPECT_THROW(ReadInteger<std::int32_t>(Parse(refused)), JsonError) << refused;
    EXPECT_TRUE(ReadBoolean(Parse(R"(" TRUE ")")));
    EXPECT_FALSE(ReadBoolean(Parse(R"("False")")));
    EXPECT_THROW(ReadBoolean(Parse(R"("1")")), JsonError);
    EXPECT_EQ(ReadText(Parse("12")), "12");
    EXPECT_THROW(ReadText(Parse("{}")), JsonError);
}

TEST(MessageJsonTest, MessagesReadAndWriteByPropertyName) {
    EXPECT_EQ(PropertyName("expected_index"), "ExpectedIndex");
    EXPECT_EQ(PropertyName("nanos"), "Nanos");

    google::protobuf::Timestamp stamp;
    // The 64-bit value comes as text, both keys match by ignoring letter case, and the unknown
    // "other" is skipped.
    ReadMessage(Parse(R"({"seconds":"1700000000","NANOS":5,"other":1})"), stamp);
    EXPECT_EQ(stamp.seconds(), 1700000000);
    EXPECT_EQ(stamp.nanos(), 5);
    // Seconds is written as a JSON number, although it was read from text.
    EXPECT_EQ(Dump(WriteMessage(stamp)), R"({"Seconds":1700000000,"Nanos":5})");

    try {
        ReadMessage(Parse(R"({"Seconds":{}})"), stamp);
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.Member(), "Seconds");
    }
    EXPECT_THROW(ReadMessage(Parse("[]"), stamp), JsonError);
}

}  // namespace
}  // namespace engine::json
