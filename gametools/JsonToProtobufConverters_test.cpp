/*
 * Runs the converters on JSON texts read through the real record types, so the field names of the
 * documents are checked along with the conversion. The first three tests fill a theme, a daily
 * puzzle and a quiz and compare the resulting fields. The last two cover refusals: which error
 * text each bad document gives, and that a target filled earlier keeps its content.
 */
#include "gametools/JsonToProtobufConverters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/errors/Errors.h"
#include "engine/json/Json.h"
#include "engine/time/TimestampConversion.h"

namespace Client::Tools {
namespace {

namespace pb = com::orvanta::quintavo;
using engine::DateTime;
using engine::DateTimeKind;
using engine::json::FromJson;
using Scripts::React::ServerResponses::ServerResponseDailyData;
using Scripts::React::ServerResponses::ServerResponseQuizData;
using Scripts::React::ServerResponses::ServerResponseThemeData;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Shared by the theme and daily tests. The second word has no mask and the level has no flag for
// the tab picture, so the defaults for absent fields are covered too.
constexpr const char* kLevels = R"([
    {"key": 11, "prior": 2, "phrase": "Rain falls", "solution": "RAIN FALLS", "lastupdate": 1000,
     "hasFact_img": true, "words": [{"question": "Wet weather", "word": "rain", "mask": "*="}, {"question": "Drops", "word": "falls"}]}
])";

// Says nothing about looping, which the theme test expects to come out as false.
std::string ThemeText(const std::string& extra = "") {
    return R"({"key": 5021, "name": "Weather", "prior": 3, "lastupdate": 3600000, "lang": "en",
               "hasLargeIcon": true, "levels": )" +
           std::string(kLevels) + extra + "}";
}

TEST(JsonToProtobufConverters, FillsAThemeWithItsLevelsAndGroupKey) {
    pb::ThemeData theme;
    theme.add_levels()->set_key(99);  // cleared first
    JsonToProtobufConverters::FillFromJsonObject(theme, FromJson<ServerResponseThemeData>(ThemeText()), "g1");

    EXPECT_EQ(theme.key(), 5021);
    EXPECT_EQ(theme.name(), "Weather");
    EXPECT_EQ(theme.prior(), 3);
    // 3600000 milliseconds are 3600 seconds, one hour after the start of 1970.
    EXPECT_EQ(engine::FromTimestamp(theme.lastupdate()), DateTime(1970, 1, 1, 1, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(theme.lang(), "en");
    EXPECT_TRUE(theme.haslargeicon());
    EXPECT_FALSE(theme.islooped());
    // The field tracks its presence, so this tells a group key that was set from one left out.
    ASSERT_TRUE(theme.has_groupkey());
    EXPECT_EQ(theme.groupkey(), "g1");
    // One level, not two: the level with key 99 is gone.
    ASSERT_EQ(theme.levels_size(), 1);
    const pb::ThemeLevel& level = theme.levels(0);
    EXPECT_EQ(level.key(), 11);
    EXPECT_EQ(level.prior(), 2);
    EXPECT_EQ(level.phrase(), "Rain falls");
    EXPECT_EQ(level.solution(), "RAIN FALLS");
    EXPECT_EQ(level.lastupdate().seconds(), 1);
    EXPECT_TRUE(level.hasfactimg());
    EXPECT_FALSE(level.hasfacttabimg());
    ASSERT_EQ(level.words_size(), 2);
    EXPECT_EQ(level.words(0).mask(), "*=");
    EXPECT_EQ(level.words(1).question(), "Drops");
    EXPECT_EQ(level.words(1).mask(), "");  // an absent mask
}

TEST(JsonToProtobufConverters, FillsADailyPuzzleKeyedByItsDay) {
    pb::DailyData daily;
    JsonToProtobufConverters::FillFromJsonObject(
        daily,
        FromJson<ServerResponseDailyData>(
            std::string(
                R"({"key": "2024-03-01", "name": "Friday", "lastUpdate": 0, "lang": "de", "levels": )") +
            kLevels + "}"));
    // The day carries no time of its own and is read as midnight UTC.
    EXPECT_EQ(engine::FromTimestamp(daily.key()), DateTime(2024, 3, 1, 0, 0, 0, DateTimeKind::Utc));
    EXPECT_EQ(daily.name(), "Friday");
    EXPECT_EQ(daily.lastupdate().seconds(), 0);
    EXPECT_EQ(daily.lang(), "de");
    EXPECT_EQ(daily.levels_size(), 1);
}

TEST(JsonToProtobufConverters, FillsAQuizKeyingEachQuestionByItsKeyTextOrPlace) {
    pb::QuizData quiz;
    // Mixes numeric key texts with one that is no number, and leaves out fields such as the
    // answers and the update time, which are not required.
    JsonToProtobufConverters::FillFromJsonObject(quiz, FromJson<ServerResponseQuizData>(R"({
        "key": 31, "themeIndex": 4, "prior": 2, "lastupdate": 2000,
        "questions": {
            "10": {"key": 100, "prior": 1, "question": "Q10", "answers": ["a", "b", "c"], "rAnswerIndex": 2, "lastupdate": 1000},
            "x": {"key": 200, "question": "Qx", "answers": []},
            "12": {"key": 300, "question": "Q12"}
        }})"));
    EXPECT_EQ(quiz.key(), 31);
    EXPECT_EQ(quiz.themeindex(), 4);
    EXPECT_EQ(quiz.prior(), 2);
    EXPECT_EQ(quiz.lastupdate().seconds(), 2);
    ASSERT_EQ(quiz.questions_size(), 3);
    EXPECT_EQ(quiz.questions().at(10).question(), "Q10");
    EXPECT_EQ(quiz.questions().at(2).question(), "Qx");  // "x" is the second question
    // Found under 12, its key text, while the message holds 300, its own key.
    EXPECT_EQ(quiz.questions().at(12).key(), 300);
    // Refers into the quiz's map, so the quiz must not be changed while it is in use.
    const pb::QuizQuestion& first = quiz.questions().at(10);
    EXPECT_EQ(first.prior(), 1);
    EXPECT_THAT(first.answers(), ElementsAre("a", "b", "c"));
    EXPECT_EQ(first.rightanswerindex(), 2);
    EXPECT_EQ(first.lastupdate().seconds(), 1);
}

TEST(JsonToProtobufConverters, RefusesWhatTheMessagesCannotTake) {
    // The message is a fragment looked for in the error text, such as the name of the missing
    // field. Each conversion is a function, so that it runs inside the try block below, on a
    // target of its own.
    struct Case {
        const char* what;
        std::function<void()> convert;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"a theme without a name",
         [] {
             // The language is given, so the missing name is the only cause of the failure.
             pb::ThemeData theme;
             JsonToProtobufConverters::FillFromJsonObject(
                 theme, FromJson<ServerResponseThemeData>(R"({"lang": "en"})"), "g");
         },
         "name"},
        {"a theme without a language",
         [] {
             pb::ThemeData theme;
             JsonToProtobufConverters::FillFromJsonObject(
                 theme, FromJson<ServerResponseThemeData>(R"({"name": "n"})"), "g");
         },
         "lang"},
        {"a daily puzzle whose key is no day",
         [] {
             // The name and the language are present, which leaves the key as the only thing to
             // refuse.
             pb::DailyData daily;
             JsonToProtobufConverters::FillFromJsonObject(
                 daily,
                 FromJson<ServerResponseDailyData>(R"({"key": "yesterday", "name": "n", "lang": "en"})"));
         },
         "UTC"},
        {"a question without its text",
         [] {
             pb::QuizData quiz;
             JsonToProtobufConverters::FillFromJsonObject(
                 quiz, FromJson<ServerResponseQuizData>(R"({"questions": {"1": {"key": 1}}})"));
         },
         "question"},
        {"two questions under one key",
         [] {
             // The order matters: "x" stands first and gets its place, 1, and then "1" is read as
             // the number 1.
             pb::QuizData quiz;
             JsonToProtobufConverters::FillFromJsonObject(
                 quiz, FromJson<ServerResponseQuizData>(
                           R"({"questions": {"x": {"question": "a"}, "1": {"question": "b"}}})"));
         },
         "Key: 1"},
        {"a time outside the date range",
         [] {
             // The largest 64-bit value, which as milliseconds lies some 292 million years after
             // 1970.
             pb::ThemeData theme;
             JsonToProtobufConverters::FillFromJsonObject(
                 theme,
                 FromJson<ServerResponseThemeData>(
                     R"({"name": "n", "lang": "en", "lastupdate": 9223372036854775807})"),
                 "g");
         },
         "range"},
    };
    for (const Case& test : cases) {
        // Written out instead of using EXPECT_THROW because the text of the error is checked too.
        // An exception of another type is not caught here and fails the test.
        try {
            test.convert();
            ADD_FAILURE() << test.what << ": converted";
        } catch (const engine::ArgumentError& error) {
            EXPECT_THAT(error.what(), HasSubstr(test.message)) << test.what;
        }
    }
}

TEST(JsonToProtobufConverters, ARefusedDocumentLeavesTheTargetAsItWas) {
    pb::ThemeData theme;
    // Filled with a good document first, so that there is content a refused one could damage.
    JsonToProtobufConverters::FillFromJsonObject(theme, FromJson<ServerResponseThemeData>(ThemeText()),
                                                 "group_a");
    // A full copy, independent of later changes to the theme.
    const pb::ThemeData before = theme;
    // The levels are read before the missing language is found.
    EXPECT_THROW(JsonToProtobufConverters::FillFromJsonObject(
                     theme, FromJson<ServerResponseThemeData>(R"({"name": "n", "levels": []})"), "g"),
                 engine::ArgumentError);
    // Comparing the serialized bytes covers the plain fields and the nested levels at once.
    EXPECT_EQ(theme.SerializeAsString(), before.SerializeAsString());

    pb::QuizData quiz;
    JsonToProtobufConverters::FillFromJsonObject(
        quiz, FromJson<ServerResponseQuizData>(R"({"key": 4, "questions": {"7": {"question": "kept"}}})"));
    // By the time the second question clashes, the new key 9 has been set and the first question
    // stored under 1. The checks below look for traces of both.
    EXPECT_THROW(
        JsonToProtobufConverters::FillFromJsonObject(
            quiz, FromJson<ServerResponseQuizData>(
                      R"({"key": 9, "questions": {"x": {"question": "a"}, "1": {"question": "b"}}})")),
        engine::ArgumentError);
    EXPECT_EQ(quiz.key(), 4);
    ASSERT_EQ(quiz.questions().size(), 1u);
    EXPECT_EQ(quiz.questions().at(7).question(), "kept");
}

}  // namespace
}  // namespace Client::Tools
