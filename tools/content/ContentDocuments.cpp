/*
 * Turns parsed content sources into JSON text by filling a server-response record field by field
 * and handing it to ToJson. Theme and daily documents share LevelRecord for their levels, while
 * quiz questions are filled in place. Positions in the input vectors become the order numbers in
 * the output, so the caller decides the order. No state is kept between calls, and the sources are
 * not checked here.
 */
#include "tools/content/ContentDocuments.h"

#include "engine/json/Json.h"
#include "model/records/ServerResponseCountQuizData.h"
#include "model/records/ServerResponseDailyData.h"
#include "model/records/ServerResponseQuizData.h"
#include "model/records/ServerResponseThemeData.h"
#include "tools/content/ContentPaths.h"

namespace Quintavo::Content {

namespace {

using Client::Scripts::Data::Levels::ReactThemeLevel;
using Client::Scripts::Data::Levels::ReactThemeWord;
namespace Responses = Client::Scripts::React::ServerResponses;

// A level as the servers send it. Its position in the theme or day is its prior, from 1; a theme's levels
// have fact pictures, a day's do not.
ReactThemeLevel LevelRecord(const LevelSource& level, std::int32_t prior, std::int64_t updatedMs, bool withPictures) {
    ReactThemeLevel record;
    record.Key = level.key;
    record.Prior = prior;
    record.Phrase = level.fact;
    record.Solution = level.solution;
    for (const ClueSource& clue : level.clues)
        record.Words.push_back(ReactThemeWord{clue.question, clue.word, clue.mask});
    // A level takes the stamp of the theme or daily source it belongs to, so a newer stamp there
    // marks all of its levels as newer.
    record.LastUpdate = updatedMs;
    record.HasFactImg = withPictures;
    record.HasFactTabImg = withPictures;
    return record;
}

}  // namespace

std::string ThemeDocument(const ThemeSource& theme, const std::string& languageCode) {
    Responses::ServerResponseThemeData record;
    record.Key = theme.key;
    record.Name = theme.name;
    record.Prior = theme.prior;
    for (size_t i = 0; i < theme.levels.size(); ++i)
        record.Levels.push_back(LevelRecord(theme.levels[i], static_cast<std::int32_t>(i + 1), theme.updatedMs, true));
    record.LastUpdate = theme.updatedMs;
    record.Lang = languageCode;
    record.HasLargeIcon = true;
    record.IsLooped = theme.looped;
    return engine::json::ToJson(record);
}

// The level pointers are borrowed and dereferenced without a check, so none may be null. A daily
// without a name is shown under its date.
std::string DailyDocument(const DailySource& daily, std::chrono::sys_days day,
                          const std::vector<const LevelSource*>& levels, const std::string& languageCode) {
    Responses::ServerResponseDailyData record;
    record.Key = ContentPaths::Day(day);
    record.Name = daily.name.empty() ? ContentPaths::Day(day) : daily.name;
    record.LastUpdate = daily.updatedMs;
    for (size_t i = 0; i < levels.size(); ++i)
        record.Levels.push_back(LevelRecord(*levels[i], static_cast<std::int32_t>(i + 1), daily.updatedMs, false));
    record.Lang = languageCode;
    return engine::json::ToJson(record);
}

std::string QuizDocument(const QuizSource& quiz, std::int32_t index) {
    Responses::ServerResponseQuizData record;
    record.Key = quiz.key;
    record.ThemeIndex = quiz.themeIndex;
    record.Priority = index;
    record.LastUpdate = quiz.updatedMs;
    for (size_t i = 0; i < quiz.questions.size(); ++i) {
        const QuestionSource& question = quiz.questions[i];
        Responses::ServerResponseQuizQuestion entry;
        entry.Key = question.key;
        // Questions count from 0, unlike levels, whose prior starts at 1: the third question has
        // priority 2.
        entry.Priority = static_cast<std::int32_t>(i);
        entry.Question = question.question;
        entry.Answers = question.answers;
        // A zero-based index into Answers. The parser leaves -1 when a question has no "right"
        // statement, and that value passes through unchanged.
        entry.RightAnswerIndex = question.rightAnswer;
        entry.LastUpdate = quiz.updatedMs;
        record.Questions.Add(std::to_string(question.key), std::move(entry));
    }
    return engine::json::ToJson(record);
}

std::string QuizCountDocument(std::int32_t count) {
    return engine::json::ToJson(Responses::ServerResponseCountQuizData{count});
}

}  // namespace Quintavo::Content
