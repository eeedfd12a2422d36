/*
 * Checks how a legacy quiz in play is turned into a protobuf quiz. QuizInPlay writes a sample as a
 * legacy document, reads it back and hands the parsed quiz to FillFromJsonObject. One test fills a
 * target that already holds data, to see what is replaced and what stays. The other feeds
 * questions that must be refused and looks at both the error and the target.
 */
#include <gtest/gtest.h>

#include <string>

#include "migration/converters/LegacyJsonToProtobufConverters.h"
#include "migration/converters/MigrationError.h"
#include "migration/fixtures/ProgressSamples.h"
#include "migration/fixtures/ReadDocument.h"

namespace Client::Tools {
namespace {

namespace pb = com::orvanta::quintavo;
using Scripts::React::MigrationError;
using Scripts::React::Models::PersistFiles::PersistQuiz;
using namespace Scripts::React::Testing;

// Returns a copy because the parsed document ends with this function. The sample must hold an "en"
// entry with a quiz in play: at() throws for a missing language, and the result is dereferenced
// without a check.
PersistQuiz::CurrQuizData QuizInPlay(const QuizSample& sample) {
    auto quiz = ReadDocument<PersistQuiz>(WritePersistQuiz(sample, LegacyForm::Plain));
    return *quiz.LocalizedQuizDataParsed()->at("en").CurrQuizData;
}

TEST(LegacyJsonToProtobufConvertersTest, TheQuizInPlayFillsTheQuizKeepingItsTime) {
    pb::QuizData quiz;
    quiz.mutable_lastupdate()->set_seconds(77);
    (*quiz.mutable_questions())[99].set_question("stale");
    LegacyJsonToProtobufConverters::FillFromJsonObject(quiz, QuizInPlay(QuizSample{}));
    EXPECT_EQ(quiz.key(), 300);
    EXPECT_EQ(quiz.themeindex(), 2);
    EXPECT_EQ(quiz.prior(), 5);
    EXPECT_EQ(quiz.lastupdate().seconds(), 77);
    ASSERT_EQ(quiz.questions_size(), 2);
    EXPECT_FALSE(quiz.questions().contains(99));
    const pb::QuizQuestion& question = quiz.questions().at(32);
    EXPECT_EQ(question.key(), 32);
    EXPECT_EQ(question.prior(), 2);
    EXPECT_EQ(question.question(), "Closest star?");
    EXPECT_EQ(question.rightanswerindex(), 2);
    ASSERT_EQ(question.answers_size(), 4);
    EXPECT_EQ(question.answers(2), "The Sun");
    EXPECT_EQ(question.lastupdate().seconds(), 1700000000);
    // 32000000 nanoseconds are 32 milliseconds: the part of the time below one second must survive
    // the conversion.
    EXPECT_EQ(question.lastupdate().nanos(), 32000000);
}

TEST(LegacyJsonToProtobufConvertersTest, ARefusedQuestionNamesItselfAndLeavesTheTargetAsItWas) {
    struct Case {
        QuestionSample question;
        const char* member;
    };
    // Stands before the refused question in each sample, so a conversion writing straight into the
    // target would leave this one behind.
    const QuestionSample good{"1", 1, 1, "Q?", {"a"}, 0, 0};
    // Each case fails for one reason: a key that is no number, a missing question text, a key "01"
    // that spells the same number as the good question's "1", and a time that is too large. The
    // expected path goes down to the field only when the key itself was accepted.
    for (const Case& c : {Case{{"x", 5, 1, "Q?", {"a"}, 0, 0}, "questions.x"},
                          Case{{"2", 2, 1, std::nullopt, {"a"}, 0, 0}, "questions.2.question"},
                          Case{{"01", 1, 1, "Q?", {"a"}, 0, 0}, "questions.01"},
                          Case{{"3", 3, 1, "Q?", {"a"}, 0, 900000000000000000}, "questions.3.lastupdate"}}) {
        QuizSample sample;
        sample.Languages[0].Questions = {good, c.question};
        pb::QuizData quiz;
        // A value set beforehand tells an untouched target from one that was cleared.
        quiz.set_key(4);
        try {
            LegacyJsonToProtobufConverters::FillFromJsonObject(quiz, QuizInPlay(sample));
            ADD_FAILURE() << c.member << " was converted";
        } catch (const MigrationError& error) {
            EXPECT_EQ(error.Document(), "persist-quiz");
            EXPECT_EQ(error.Member(), c.member);
        }
        EXPECT_EQ(quiz.key(), 4);
        EXPECT_EQ(quiz.questions_size(), 0);
    }
}

}  // namespace
}  // namespace Client::Tools
