#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "migration/converters/MigrationError.h"
#include "migration/converters/TextViews.h"
#include "migration/documents/GoalsAndClasses.h"
#include "migration/documents/PersistLeaderBoard.h"
#include "migration/documents/PersistQuiz.h"
#include "migration/fixtures/ProgressSamples.h"
#include "migration/fixtures/ReadDocument.h"

namespace Client::Scripts::React::Models::PersistFiles {
namespace {

using namespace Testing;
using ::testing::ElementsAre;

class ProgressDocumentsTest : public ::testing::TestWithParam<LegacyForm> {};

TEST_P(ProgressDocumentsTest, TheQuizDocumentReadsItsStatesPerLanguage) {
    const QuizSample sample;
    auto quiz = ReadDocument<PersistQuiz>(WritePersistQuiz(sample, GetParam()));
    PersistQuiz::QuizStates* states = quiz.LocalizedQuizDataParsed();
    ASSERT_NE(states, nullptr);
    ASSERT_EQ(states->size(), 1u);
    const PersistQuiz::QuizState& english = states->at("en");
    const QuizStateSample& expected = sample.Languages[0];
    EXPECT_EQ(english.QuizId, expected.QuizId);
    EXPECT_EQ(english.LastOpenedQuizId, expected.LastOpenedQuizId);
    EXPECT_EQ(english.QuizQuestionIndex, expected.QuizQuestionIndex);
    EXPECT_EQ(english.CurrAnswersState, expected.CurrAnswersState);
    EXPECT_EQ(english.QuizzesCompleted, expected.QuizzesCompleted);
    EXPECT_EQ(english.QuizQuestionsCompleted, expected.QuizQuestionsCompleted);
    EXPECT_TRUE(english.FiftyUsed);
    EXPECT_EQ(english.CurrQuizIndex, expected.CurrQuizIndex);
    ASSERT_TRUE(english.CurrQuizData && english.CurrQuizData->Questions);
    EXPECT_EQ(english.CurrQuizData->ThemeIndex, expected.CurrQuizThemeIndex);
    const auto& question = english.CurrQuizData->Questions->at("32");
    EXPECT_EQ(question.Question, "Closest star?");
    EXPECT_EQ(question.RAnswerIndex, 2);
    EXPECT_THAT(*question.Answers, ElementsAre("Sirius", "Vega", "The Sun", "Rigel"));
}

TEST_P(ProgressDocumentsTest, TheLeaderboardReadsUnwrappedTextsAndItsOpponents) {
    const LeaderboardSample sample;
    const auto leaderboard = ReadDocument<PersistLeaderBoard>(WritePersistLeaderBoard(sample, GetParam()));
    EXPECT_EQ(Serialization::WholeNumber(leaderboard.UserPoints), sample.UserPoints);
    EXPECT_EQ(leaderboard.UserRank(), sample.UserRank);
    EXPECT_EQ(leaderboard.PreviosRank(), sample.PreviosRank);
    EXPECT_EQ(leaderboard.UserName(), sample.UserName);
    const auto users = leaderboard.LeaderboardUsers();
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0].Name, "Bea");
    EXPECT_EQ(users[0].Points, 1400);
    EXPECT_EQ(users[1].MaxLevel, 120);
    ASSERT_TRUE(users[0].ClassData);
    EXPECT_EQ(users[0].ClassData->Name, "expert");
    EXPECT_EQ(users[0].ClassData->IconBW, 2);
    EXPECT_EQ(Serialization::LongNumber(leaderboard.LastLeaderboardUpdate), sample.LastLeaderboardUpdate);
}

TEST_P(ProgressDocumentsTest, TheGoalsDocumentKeepsItsTexts) {
    const GoalsSample sample;
    const auto goals = ReadDocument<PersistGoals>(WritePersistGoals(sample, GetParam()));
    EXPECT_EQ(Serialization::WholeNumber(goals.GoalsIndex), sample.GoalsIndex);
    EXPECT_EQ(goals.Date.value_or("").find(sample.Date) != std::string::npos, true);
    EXPECT_EQ(goals.AnimateQuiz, GetParam() == LegacyForm::Plain ? "true" : "1");
}

INSTANTIATE_TEST_SUITE_P(BothForms, ProgressDocumentsTest, ::testing::ValuesIn(BothForms),
                         [](const auto& info) { return FormName(info.param); });

TEST(PersistQuizTest, TheParsedMapIsKeptAndWrittenBack) {
    EXPECT_TRUE(ReadDocument<PersistQuiz>("{}").LocalizedQuizDataParsed()->empty());
    EXPECT_TRUE(
        ReadDocument<PersistQuiz>(R"({"localizedQuizData":"{}"})").LocalizedQuizDataParsed()->empty());
    EXPECT_EQ(ReadDocument<PersistQuiz>(R"({"localizedQuizData":""})").LocalizedQuizDataParsed(), nullptr);

    auto quiz = ReadDocument<PersistQuiz>(R"({"localizedQuizData":"{\"en\":{\"quizId\":\"7\"}}"})");
    PersistQuiz::QuizStates* first = quiz.LocalizedQuizDataParsed();
    ASSERT_EQ(first, quiz.LocalizedQuizDataParsed());
    first->at("en").QuizId = 8;
    (*first)["fr"].LastOpenedQuizId = 12;
    quiz.UpdateSerializedData();
    const auto written = ReadDocument<PersistQuiz>(engine::json::ToJson(quiz));
    auto reread = written;
    EXPECT_EQ(reread.LocalizedQuizDataParsed()->at("en").QuizId, 8);
    EXPECT_EQ(reread.LocalizedQuizDataParsed()->at("fr").LastOpenedQuizId, 12);

    PersistQuiz empty = ReadDocument<PersistQuiz>(R"({"localizedQuizData":""})");
    empty.UpdateSerializedData();
    EXPECT_THAT(engine::json::ToJson(empty), ::testing::HasSubstr(R"("localizedQuizData":"null")"));
}

TEST(PersistQuizTest, AMalformedMapFailsAndLeavesTheCacheEmpty) {
    auto quiz = ReadDocument<PersistQuiz>(R"({"localizedQuizData":"{\"en\":{\"lastOpenedQuizId\":[]}}"})");
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            quiz.LocalizedQuizDataParsed();
            FAIL() << "a wrong kind was read";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "persist-quiz");
            EXPECT_EQ(error.Member(), "localizedQuizData.en.lastOpenedQuizId");
        }
    }
    EXPECT_EQ(ReadDocument<PersistQuiz>(R"({"localizedQuizData":"{\"en\":{\"lastOpenedQuizId\":null}}"})")
                  .LocalizedQuizDataParsed()
                  ->at("en")
                  .LastOpenedQuizId,
              std::nullopt);
}

TEST(PersistLeaderBoardTest, UsersReadAnewAndPointsStayAsStored) {
    for (const char* empty : {R"({"leaderboardUsers":"null"})", R"({"leaderboardUsers":""})", "{}"})
        EXPECT_TRUE(ReadDocument<PersistLeaderBoard>(empty).LeaderboardUsers().empty()) << empty;
    auto leaderboard = ReadDocument<PersistLeaderBoard>(
        R"({"userRank":"\"gold\"","userPoints":"\"12\"","leaderboardUsers":"[{}]"})");
    EXPECT_EQ(leaderboard.UserRank(), "gold");
    EXPECT_EQ(leaderboard.UserPoints, "\"12\"");
    auto first = leaderboard.LeaderboardUsers();
    first[0].Name = "changed";
    EXPECT_EQ(leaderboard.LeaderboardUsers()[0].Name, std::nullopt);
    leaderboard.SetLeaderboardUsers(std::nullopt);
    EXPECT_TRUE(leaderboard.LeaderboardUsers().empty());
    EXPECT_THAT(engine::json::ToJson(leaderboard), ::testing::HasSubstr(R"("leaderboardUsers":"null")"));
}

}  // namespace
}  // namespace Client::Scripts::React::Models::PersistFiles
