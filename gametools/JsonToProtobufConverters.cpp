/*
 * Turns content records parsed from JSON into protobuf messages. The theme, daily and quiz forms
 * set their plain fields and hand the nested lists, or the map of questions, to the other
 * overloads, down to the words of each level. Times and day keys pass through DateConverter, and
 * texts that must be present pass through Required. Errors are thrown from any depth and reach the
 * caller, while FillWhole keeps the caller's target unchanged.
 */
#include "gametools/JsonToProtobufConverters.h"

#include <optional>
#include <string>
#include <utility>

#include "engine/errors/Errors.h"
#include "engine/text/NumberParse.h"
#include "gametools/DateConverter.h"
#include "gametools/FillWhole.h"

namespace Client::Tools {

namespace pb = com::orvanta::quintavo;

namespace {

// The source's text; a missing one fails the conversion, naming the target field.
const std::string& Required(const std::optional<std::string>& text, const char* field) {
    // Only an absent text is refused; an empty one counts as present.
    if (!text)
        throw engine::ArgumentError(std::string("Value cannot be null: the source has no ") + field);
    // Refers into the record, so it is valid only as long as the record is; the callers here use
    // it within the same statement.
    return *text;
}

}  // namespace

void JsonToProtobufConverters::FillFromJsonObject(pb::ThemeData& target,
                                                  const ServerResponseThemeData& record,
                                                  std::string_view groupKey) {
    // The lambda writes to the message it is given, never to target directly. This matters because
    // a check can fail late: a missing language is found only after the levels were filled.
    FillWhole(target, [&](pb::ThemeData& themeData) {
        themeData.set_key(record.Key);
        themeData.set_name(Required(record.Name, "name"));
        themeData.set_prior(record.Prior);
        FillFromJsonObject(*themeData.mutable_levels(), record.Levels);
        *themeData.mutable_lastupdate() = DateConverter::FromLongToTimestamp(record.LastUpdate);
        themeData.set_lang(Required(record.Lang, "lang"));
        themeData.set_haslargeicon(record.HasLargeIcon);
        themeData.set_islooped(record.IsLooped);
        themeData.set_groupkey(std::string(groupKey));
    });
}

void JsonToProtobufConverters::FillFromJsonObject(pb::DailyData& target,
                                                  const ServerResponseDailyData& record) {
    // The key is a day written as text, so "2024-03-01" becomes midnight UTC of that day, whereas
    // the update time is a number of milliseconds.
    FillWhole(target, [&](pb::DailyData& dailyData) {
        *dailyData.mutable_key() = DateConverter::FromStringYYYYMMDDToTimestamp(Required(record.Key, "key"));
        dailyData.set_name(Required(record.Name, "name"));
        FillFromJsonObject(*dailyData.mutable_levels(), record.Levels);
        *dailyData.mutable_lastupdate() = DateConverter::FromLongToTimestamp(record.LastUpdate);
        dailyData.set_lang(Required(record.Lang, "lang"));
    });
}

void JsonToProtobufConverters::FillFromJsonObject(pb::QuizData& target,
                                                  const ServerResponseQuizData& record) {
    FillWhole(target, [&](pb::QuizData& quizData) {
        quizData.set_key(record.Key);
        quizData.set_themeindex(record.ThemeIndex);
        quizData.set_prior(record.Priority);
        *quizData.mutable_lastupdate() = DateConverter::FromLongToTimestamp(record.LastUpdate);
        FillFromJsonObject(*quizData.mutable_questions(), record.Questions);
    });
}

void JsonToProtobufConverters::FillFromJsonObject(google::protobuf::RepeatedPtrField<pb::ThemeLevel>& target,
                                                  const std::vector<ReactThemeLevel>& records) {
    FillWhole(target, [&](google::protobuf::RepeatedPtrField<pb::ThemeLevel>& levels) {
        for (const ReactThemeLevel& record : records) {
            // The list owns the new element, which is filled in place.
            pb::ThemeLevel& level = *levels.Add();
            level.set_key(record.Key);
            level.set_prior(record.Prior);
            level.set_phrase(record.Phrase);
            level.set_solution(record.Solution);
            *level.mutable_lastupdate() = DateConverter::FromLongToTimestamp(record.LastUpdate);
            level.set_hasfactimg(record.HasFactImg);
            level.set_hasfacttabimg(record.HasFactTabImg);
            FillFromJsonObject(*level.mutable_words(), record.Words);
        }
    });
}

void JsonToProtobufConverters::FillFromJsonObject(
    google::protobuf::RepeatedPtrField<pb::ThemeLevelWord>& words,
    const std::vector<ReactThemeWord>& records) {
    // No text is required here and a missing mask becomes empty, so the list is cleared and filled
    // directly, without FillWhole.
    words.Clear();
    for (const ReactThemeWord& record : records) {
        pb::ThemeLevelWord& word = *words.Add();
        word.set_question(record.Question);
        word.set_word(record.Word);
        word.set_mask(record.Mask.value_or(""));
    }
}

void JsonToProtobufConverters::FillFromJsonObject(
    google::protobuf::Map<std::int64_t, pb::QuizQuestion>& target,
    const ServerResponseQuizData::QuestionMap& records) {
    FillWhole(target, [&](google::protobuf::Map<std::int64_t, pb::QuizQuestion>& questions) {
        std::int64_t place = 0;
        for (const auto& [keyText, record] : records) {
            // Counts each question, also those with a numeric key text, so the key texts "10",
            // "x", "12" give the keys 10, 2 and 12.
            ++place;
            const std::int64_t key = engine::ParseInt64(keyText).value_or(place);
            pb::QuizQuestion question;
            // The question's own key is only stored in the message; the map key comes from the key
            // text and may differ.
            question.set_key(record.Key);
            question.set_prior(record.Priority);
            question.set_question(Required(record.Question, "question"));
            question.set_rightanswerindex(record.RightAnswerIndex);
            *question.mutable_lastupdate() = DateConverter::FromLongToTimestamp(record.LastUpdate);
            for (const std::string& answer : record.Answers)
                question.add_answers(answer);
            // insert keeps an existing entry and reports false, so a clash is refused instead of
            // losing a question. It can arise from a place as well: "x" in first position takes 1,
            // and a later "1" meets it.
            if (!questions.insert({key, std::move(question)}).second)
                throw engine::ArgumentError("An item with the same key has already been added. Key: " +
                                            std::to_string(key));
        }
    });
}

}  // namespace Client::Tools
