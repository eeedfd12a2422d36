/*
 * Copies a quiz record and its keyed questions into protobuf messages. The quiz form hands its
 * question map to the map form, and both build their result inside FillWhole. A bad key, missing
 * text, refused time or repeated key throws out of both fills before the target changes.
 */
#include "migration/converters/LegacyJsonToProtobufConverters.h"

#include <utility>

#include "engine/errors/Errors.h"
#include "engine/text/NumberParse.h"
#include "gametools/DateConverter.h"
#include "gametools/FillWhole.h"
#include "migration/converters/MigrationError.h"

namespace Client::Tools {

namespace pb = com::orvanta::quintavo;
using Scripts::React::MigrationError;
using Scripts::React::Models::PersistFiles::PersistQuiz;

namespace {

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Callers pass the path below questions: "7.question" is reported as "questions.7.question".
[[noreturn]] void Refuse(const std::string& member, const std::string& value, const std::string& reason) {
    throw MigrationError(std::string(PersistQuiz::JsonDocument), "questions." + member, value, reason);
}

// Turns the date converter's ArgumentError into a MigrationError that names the member. Refuse
// does not return, so the catch branch needs no value.
google::protobuf::Timestamp Time(std::int64_t milliseconds, const std::string& member) {
    try {
        return DateConverter::FromLongToTimestamp(milliseconds);
    } catch (const engine::ArgumentError& error) {
        Refuse(member, std::to_string(milliseconds), error.what());
    }
}

}  // namespace

void LegacyJsonToProtobufConverters::FillFromJsonObject(pb::QuizData& target, const CurrQuizData& record) {
    FillWhole(target, [&](pb::QuizData& quizData) {
        // The fresh value would otherwise replace the target without its time. The presence test
        // matters because mutable_lastupdate would create an empty time.
        if (target.has_lastupdate())
            *quizData.mutable_lastupdate() = target.lastupdate();
        quizData.set_key(record.Key);
        quizData.set_themeindex(record.ThemeIndex);
        quizData.set_prior(record.Prior);
        FillFromJsonObject(*quizData.mutable_questions(), record.Questions.value_or(QuestionMap{}));
    });
}

void LegacyJsonToProtobufConverters::FillFromJsonObject(
    google::protobuf::Map<std::int64_t, pb::QuizQuestion>& target, const QuestionMap& records) {
    FillWhole(target, [&](google::protobuf::Map<std::int64_t, pb::QuizQuestion>& questions) {
        for (const auto& [keyText, record] : records) {
            const auto key = engine::ParseInt64(keyText);
            // The map key comes from this text, while the message's own key is taken from
            // record.Key.
            if (!key)
                Refuse(keyText, Quoted(keyText), "the question's key is no 64-bit integer");
            if (!record.Question)
                Refuse(keyText + ".question", "null", "the question has no text");
            pb::QuizQuestion question;
            question.set_key(record.Key);
            question.set_prior(record.Prior);
            question.set_question(*record.Question);
            question.set_rightanswerindex(record.RAnswerIndex);
            *question.mutable_lastupdate() = Time(record.LastUpdate, keyText + ".lastupdate");
            for (const std::string& answer : record.Answers.value_or(std::vector<std::string>{}))
                question.add_answers(answer);
            // Different key texts can give one integer, such as "5" and " 5"; insert then reports
            // false.
            if (!questions.insert({*key, std::move(question)}).second)
                Refuse(keyText, Quoted(keyText), "another question has the same key " + std::to_string(*key));
        }
    });
}

}  // namespace Client::Tools
