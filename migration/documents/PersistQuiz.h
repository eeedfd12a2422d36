#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "migration/records/PersistData.h"

namespace Client::Scripts::React::Models::PersistFiles {

using Serialization::Dictionary;
using Serialization::LegacyField;
using Serialization::Text;

// The previous edition's quiz progress per language ("persist-quiz"), stored as the JSON text of a map from
// language code to QuizState.
class PersistQuiz : public SpecialClass::PersistData {
  public:
    static constexpr std::string_view JsonDocument = "persist-quiz";

    struct QuizQuestion {
        std::int64_t Key = 0;
        std::int32_t Prior = 0;
        Text Question;
        std::optional<std::vector<std::string>> Answers;
        std::int32_t RAnswerIndex = 0;  // the right answer's place in Answers
        bool Publish = false;
        std::int64_t LastUpdate = 0;

        static constexpr auto JsonFields() {
            using Q = QuizQuestion;
            return std::tuple{LegacyField("key", &Q::Key),
                              LegacyField("prior", &Q::Prior),
                              LegacyField("question", &Q::Question),
                              LegacyField("answers", &Q::Answers),
                              LegacyField("rAnswerIndex", &Q::RAnswerIndex),
                              LegacyField("publish", &Q::Publish),
                              LegacyField("lastupdate", &Q::LastUpdate)};
        }
    };

    // The quiz in play.
    struct CurrQuizData {
        std::int64_t Key = 0;
        std::int32_t ThemeIndex = 0;
        std::int32_t Prior = 0;
        std::optional<Dictionary<std::string, QuizQuestion>> Questions;
        std::int64_t LastUpdate = 0;
        bool Publish = false;

        static constexpr auto JsonFields() {
            using C = CurrQuizData;
            return std::tuple{LegacyField("key", &C::Key),
                              LegacyField("themeIndex", &C::ThemeIndex),
                              LegacyField("prior", &C::Prior),
                              LegacyField("questions", &C::Questions),
                              LegacyField("lastupdate", &C::LastUpdate),
                              LegacyField("publish", &C::Publish)};
        }
    };

    // The quiz progress of one language. CurrAnswersState holds one of "active", "inactive", "checked" or
    // "incorrect" per answer of the current question.
    struct QuizState {
        std::int64_t QuizId = 0;
        std::optional<std::int64_t> LastOpenedQuizId;
        std::int32_t QuizQuestionIndex = 0;
        bool MistakePopupActive = false;
        std::optional<std::vector<std::string>> CurrAnswersState;
        Text NotificationIndex;
        bool QuizCompleted = false;
        bool AnimateCompletingQuiz = false;
        std::int32_t QuizzesCompleted = 0;
        std::int32_t QuizQuestionsCompleted = 0;
        bool FiftyUsed = false;  // the fifty-fifty aid was used
        std::optional<PersistQuiz::CurrQuizData> CurrQuizData;
        std::int32_t CurrQuizIndex = 0;
        bool IsQuizDataUpToDate = false;

        static constexpr auto JsonFields() {
            using S = QuizState;
            return std::tuple{
                LegacyField("quizId", &S::QuizId),
                LegacyField("lastOpenedQuizId", &S::LastOpenedQuizId),
                LegacyField("quizQuestionIndex", &S::QuizQuestionIndex),
                LegacyField("mistakePopupActive", &S::MistakePopupActive),
                LegacyField("currAnswersState", &S::CurrAnswersState),
                LegacyField("notificationIndex", &S::NotificationIndex),
                LegacyField("quizCompleted", &S::QuizCompleted),
                LegacyField("animateCompletingQuiz", &S::AnimateCompletingQuiz),
                LegacyField("quizzesCompleted", &S::QuizzesCompleted),
                LegacyField("quizQuestionsCompleted", &S::QuizQuestionsCompleted),
                LegacyField("fiftyUsed", &S::FiftyUsed),
                LegacyField("currQuizData", &S::CurrQuizData),
                LegacyField("currQuizIndex", &S::CurrQuizIndex),
                LegacyField("isQuizDataUpToDate", &S::IsQuizDataUpToDate),
            };
        }
    };

    using QuizStates = Dictionary<std::string, QuizState>;

    // The map by language code, parsed from the stored text ("{}" when there is none) on the first read and
    // kept: later reads return the same map, so changes to it are seen by every reader. Null when the text is
    // empty (no map; the next read parses again). MigrationError when the text is malformed.
    QuizStates* LocalizedQuizDataParsed();
    // Stores the map's JSON text ("null" for no map), parsing the text first when it was never read.
    void UpdateSerializedData();

    static constexpr auto JsonFields() {
        return std::tuple_cat(PersistData::JsonFields(),
                              std::tuple{LegacyField("localizedQuizData", &PersistQuiz::_localizedQuizData)});
    }

  private:
    Text _localizedQuizData;
    std::optional<QuizStates> _parsed;
};

}  // namespace Client::Scripts::React::Models::PersistFiles
