/*
 * Describes a quiz document as a quiz record that holds its questions in an ordered dictionary.
 * Each JsonFields table ties JSON keys to members; OrderedObjectConverter handles the dictionary
 * and maps every entry through the question's table. Iterating over Questions therefore follows
 * the document, which matters to code that uses a question's position.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "core/tools/OrderedDictionary.h"
#include "engine/json/JsonRecord.h"
#include "model/records/OrderedObjectConverter.h"
#include "model/records/ReactThemeLevel.h"

namespace Client::Scripts::React::ServerResponses {

// One question of a quiz document.
struct ServerResponseQuizQuestion {
    // The question's own number, stored apart from the dictionary key; nothing here checks that
    // the two agree.
    std::int64_t Key = 0;
    std::int32_t Priority = 0;
    // Absent for a missing or null text, which keeps that case distinct from an empty one.
    std::optional<std::string> Question;
    std::vector<std::string> Answers;
    // Stays 0 when the document omits "rAnswerIndex", even if Answers is empty, so compare it with
    // the size of Answers before indexing.
    std::int32_t RightAnswerIndex = 0;  // the right answer's place in Answers, from 0
    std::int64_t LastUpdate = 0;        // Unix time in milliseconds

    static constexpr auto JsonFields() {
        using engine::json::Field;
        return std::tuple{
            Field{"key", &ServerResponseQuizQuestion::Key},
            Field{"prior", &ServerResponseQuizQuestion::Priority},
            Field<ServerResponseQuizQuestion, std::optional<std::string>,
                  Scripts::Data::Levels::OptionalTextConverter>{"question", &ServerResponseQuizQuestion::Question},
            Field{"answers", &ServerResponseQuizQuestion::Answers},
            Field{"rAnswerIndex", &ServerResponseQuizQuestion::RightAnswerIndex},
            Field{"lastupdate", &ServerResponseQuizQuestion::LastUpdate},
        };
    }
};

// A quiz as the content servers send it; the questions keyed by their id text, in document order.
struct ServerResponseQuizData {
    using QuestionMap = Orvanta::Core::Tools::OrderedDictionary<std::string, ServerResponseQuizQuestion>;

    std::int64_t Key = 0;
    std::int32_t ThemeIndex = 0;
    std::int32_t Priority = 0;
    std::int64_t LastUpdate = 0;  // Unix time in milliseconds
    // Keyed by text, so "12" and "3" are looked up as strings and keep their document order,
    // whatever their numeric order.
    QuestionMap Questions;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        // The keys differ from the member names in places, such as "prior" for Priority; the
        // quoted text is what documents must match.
        return std::tuple{
            Field{"key", &ServerResponseQuizData::Key},
            Field{"themeIndex", &ServerResponseQuizData::ThemeIndex},
            Field{"prior", &ServerResponseQuizData::Priority},
            Field{"lastupdate", &ServerResponseQuizData::LastUpdate},
            Field<ServerResponseQuizData, QuestionMap, OrderedObjectConverter>{
                "questions", &ServerResponseQuizData::Questions},
        };
    }
};

}  // namespace Client::Scripts::React::ServerResponses
