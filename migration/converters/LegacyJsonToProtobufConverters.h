#pragma once

#include <google/protobuf/map.h>

#include <cstdint>
#include <string>

#include "Levels.pb.h"
#include "migration/documents/PersistQuiz.h"

namespace Client::Tools {

// The previous edition's quiz in play copied into the content messages, beside the server forms of
// JsonToProtobufConverters and with their rule: each form fills a fresh value and swaps it in only on
// success, so a refused quiz leaves the target as it was. Times are Unix milliseconds. A question whose key
// text is no 64-bit integer or that lacks its text, a time outside the date range, and two questions under
// one key throw MigrationError naming "persist-quiz" and the question.
class LegacyJsonToProtobufConverters {
  public:
    using CurrQuizData = Scripts::React::Models::PersistFiles::PersistQuiz::CurrQuizData;
    using QuizQuestion = Scripts::React::Models::PersistFiles::PersistQuiz::QuizQuestion;
    using QuestionMap = Scripts::React::Serialization::Dictionary<std::string, QuizQuestion>;

    // Key, ThemeIndex, Prior and the questions; the target's LastUpdate is kept and Publish is not carried.
    static void FillFromJsonObject(com::orvanta::quintavo::QuizData& quizData, const CurrQuizData& record);
    // Each question under its key text read as a 64-bit integer; Publish is not carried.
    static void FillFromJsonObject(
        google::protobuf::Map<std::int64_t, com::orvanta::quintavo::QuizQuestion>& questions,
        const QuestionMap& records);
};

}  // namespace Client::Tools
