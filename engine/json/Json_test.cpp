#include "engine/json/Json.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

namespace engine::json {
namespace {

using ::testing::HasSubstr;

struct Word {
    std::string Text;
    std::int32_t Length = 0;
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

    static constexpr auto JsonFields() {
        return std::tuple{Field{"count", &Lives::_count}, Field{"unlimited", &Lives::_unlimited},
                          Field{"last", &Lives::_last}, Field{"words", &Lives::_words}};
    }

  private:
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
        return std::tuple_cat(Base::JsonFields(), std::tuple{Field{"name", &Derived::Name}});
    }
};

TEST(JsonRecordTest, MissingMembersKeepTheirValuesAndExtraKeysAreIgnored) {
    Lives lives = FromJson<Lives>(R"({"unlimited":true,"last":{"text":"cat"},"extra":[1,2]})");
    EXPECT_EQ(lives.Count(), 5);
    EXPECT_TRUE(lives.Unlimited());
    EXPECT_EQ(lives.Last().Text, "cat");
    EXPECT_EQ(lives.Last().Length, 5);  // kept inside the nested record too
    EXPECT_TRUE(lives.Words().empty());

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

TEST(JsonRecordTest, AWrongKindNamesTheMember) {
    try {
        FromJson<Lives>(R"({"last":{"length":"long"}})");
        FAIL() << "no error";
    } catch (const JsonError& error) {
        EXPECT_THAT(error.what(), HasSubstr("member \"last\": member \"length\""));
    }
    EXPECT_THROW(FromJson<Lives>("[1]"), JsonError);
    EXPECT_THROW(FromJson<Lives>("{\"count\":"), JsonError);
}

TEST(JsonUtilityTest, OverwriteChangesOnlyTheMembersInTheText) {
    Lives lives = FromJson<Lives>(R"({"count":1,"unlimited":true})");
    FromJsonOverwrite(R"({"count":3})", lives);
    EXPECT_EQ(lives.Count(), 3);
    EXPECT_TRUE(lives.Unlimited());

    FromJsonOverwrite("", lives);
    EXPECT_EQ(lives.Count(), 3);
}

TEST(JsonUtilityTest, UnreadableTextIsAnErrorAndChangesNothing) {
    Lives lives = FromJson<Lives>(R"({"count":1})");
    EXPECT_THROW(FromJsonOverwrite("not json", lives), JsonError);
    EXPECT_THROW(FromJsonOverwrite(R"({"count":4,"unlimited":"yes"})", lives), JsonError);
    EXPECT_EQ(lives.Count(), 1);
}

TEST(JsonDocumentTest, KeepsDocumentOrderAndRejectsInvalidText) {
    EXPECT_EQ(Dump(Parse(R"({ "z": 1, "a": [true, null] })")), R"({"z":1,"a":[true,null]})");
    EXPECT_EQ(ToJson(std::map<std::string, int>{{"b", 2}, {"a", 1}}), R"({"a":1,"b":2})");
    EXPECT_THROW(Parse("{} trailing"), JsonError);
    EXPECT_THROW(ToJson(std::string("\xFF")), JsonError);
}

}  // namespace
}  // namespace engine::json
