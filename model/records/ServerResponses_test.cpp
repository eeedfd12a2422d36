/*
 * Feeds short JSON documents to the server response records and checks the members they produce.
 * The cases cover full documents, missing and null members, key matching without regard to case,
 * the order of keyed entries, and errors for values of the wrong kind. A last test, in another
 * namespace, checks the names given to icon types. No state is shared between tests.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "model/records/IconType.h"
#include "model/records/ServerResponseCountQuizData.h"
#include "model/records/ServerResponseDailyData.h"
#include "model/records/ServerResponseDailyGoalsData.h"
#include "model/records/ServerResponseQuizData.h"
#include "model/records/ServerResponseThemeData.h"

namespace Client::Scripts::React::ServerResponses {
namespace {

using engine::json::FromJson;
using ::testing::ElementsAre;

TEST(ServerResponseThemeData, ReadsATheme) {
    const auto theme = FromJson<ServerResponseThemeData>(R"({
        "key": 5021, "name": "Rivers", "prior": 2, "lastupdate": 1700000000000, "lang": "en",
        "hasLargeIcon": true, "isLooped": true,
        "levels": [{"key": 1, "phrase": "Water runs", "solution": "RUNS", "words": [{"question": "Moves", "word": "runs"}]}]
    })");
    EXPECT_EQ(theme.Key, 5021);
    // Name is optional, so this comparison fails for an absent text as well as for a different
    // one.
    EXPECT_EQ(theme.Name, "Rivers");
    EXPECT_EQ(theme.Prior, 2);
    EXPECT_EQ(theme.LastUpdate, 1700000000000);
    EXPECT_EQ(theme.Lang, "en");
    EXPECT_TRUE(theme.HasLargeIcon);
    EXPECT_TRUE(theme.IsLooped);
    // The element access below needs this to hold, so a wrong count ends the test here.
    ASSERT_EQ(theme.Levels.size(), 1u);
    EXPECT_EQ(theme.Levels[0].Words[0].Word, "runs");
}

// The two ways a text can be absent are both covered: "name" is null and "lang" is missing.
TEST(ServerResponseThemeData, MissingMembersKeepTheirDefaultsAndTextsAreAbsent) {
    const auto theme = FromJson<ServerResponseThemeData>(R"({"key": 7, "name": null})");
    EXPECT_EQ(theme.Key, 7);
    EXPECT_FALSE(theme.Name);
    EXPECT_FALSE(theme.Lang);
    EXPECT_FALSE(theme.HasLargeIcon);
    EXPECT_FALSE(theme.IsLooped);
    EXPECT_TRUE(theme.Levels.empty());
}

TEST(ServerResponseDailyData, KeysAreMatchedWithoutRegardToLetterCase) {
    // The record's own key is "lastUpdate"; documents also write it in lower case.
    for (const char* text :
         {R"({"key": "2024-03-01", "lastUpdate": 99})", R"({"KEY": "2024-03-01", "lastupdate": 99})"}) {
        // The second document differs from the record's keys in both members: "KEY" must match
        // "key", and "lastupdate" must match "lastUpdate".
        const auto daily = FromJson<ServerResponseDailyData>(text);
        // The streamed text tells which of the two documents failed.
        EXPECT_EQ(daily.Key, "2024-03-01") << text;
        EXPECT_EQ(daily.LastUpdate, 99) << text;
    }
}

TEST(ServerResponseQuizData, KeepsTheQuestionsInDocumentOrder) {
    // The entry "3" leaves out its priority, answer index and update time, and is still accepted
    // with the defaults.
    const auto quiz = FromJson<ServerResponseQuizData>(R"({
        "key": 31, "themeIndex": 4, "prior": 1, "lastupdate": 5,
        "questions": {
            "12": {"key": 12, "prior": 1, "question": "Second?", "answers": ["a", "b"], "rAnswerIndex": 1},
            "3": {"key": 3, "question": "First?", "answers": ["c"]}
        }
    })");
    EXPECT_EQ(quiz.ThemeIndex, 4);
    EXPECT_EQ(quiz.Priority, 1);
    std::vector<std::string> keys;
    for (const auto& [key, question] : quiz.Questions)
        keys.push_back(key);
    // The entry "12" stands first in the document and must stay first; numeric order would put "3"
    // ahead of it.
    EXPECT_THAT(keys, ElementsAre("12", "3"));
    const auto& first = quiz.Questions.at("12");
    EXPECT_EQ(first.Question, "Second?");
    EXPECT_THAT(first.Answers, ElementsAre("a", "b"));
    EXPECT_EQ(first.RightAnswerIndex, 1);

    // An empty object is a valid question list, whereas an array is neither null nor an object and
    // is refused by OrderedObjectConverter.
    EXPECT_TRUE(FromJson<ServerResponseQuizData>(R"({"questions": {}})").Questions.empty());
    EXPECT_THROW(FromJson<ServerResponseQuizData>(R"({"questions": [1]})"), engine::json::JsonError);
}

TEST(ServerResponseCountQuizData, ReadsTheCount) {
    EXPECT_EQ(FromJson<ServerResponseCountQuizData>(R"({"count": 12})").Count, 12);
    // A number in quotes is not converted: the text "12" for an integer member is an error.
    EXPECT_THROW(FromJson<ServerResponseCountQuizData>(R"({"count": "12"})"), engine::json::JsonError);
}

TEST(ServerResponseDailyGoalsData, ReadsTheGoals) {
    const auto goals = FromJson<ServerResponseDailyGoalsData>(
        R"({"key": 2, "prior": 3, "goals": {"b": {"key": 8, "goal": "WordsSolved", "easy": 1, "medium": 2, "hard": 3}}})");
    EXPECT_EQ(goals.Priority, 3);
    // The goal is found by its dictionary key "b", not by the number 8 in its own "key" member.
    const auto& goal = goals.Goals.at("b");
    EXPECT_EQ(goal.Goal, "WordsSolved");
    EXPECT_EQ(goal.Hard, 3);
}

}  // namespace
}  // namespace Client::Scripts::React::ServerResponses

namespace Client::Scripts::Data {
namespace {

TEST(IconType, NamesAreTheMemberNames) {
    EXPECT_EQ(IconTypeName(IconType::mobile_illustration), "mobile_illustration");
    EXPECT_EQ(IconTypeName(IconType::icon_tablet_illustration), "icon_tablet_illustration");
    // The value 9 has no member name, so its decimal digits are returned in place of one.
    EXPECT_EQ(IconTypeName(static_cast<IconType>(9)), "9");
}

}  // namespace
}  // namespace Client::Scripts::Data
