#pragma once

#include <google/protobuf/map.h>
#include <google/protobuf/repeated_ptr_field.h>

#include <cstdint>
#include <string_view>
#include <vector>

#include "Levels.pb.h"
#include "model/records/ReactThemeLevel.h"
#include "model/records/ServerResponseDailyData.h"
#include "model/records/ServerResponseQuizData.h"
#include "model/records/ServerResponseThemeData.h"

namespace Client::Tools {

// Copies content documents read from the content servers into the content messages. Each form fills an
// existing target, replacing its lists and maps. Unix milliseconds become time stamps.
//
// Failures reach the caller as engine::ArgumentError: a text the source lacks (a name, a language, a day key,
// a question; only a missing mask is taken, as the empty text), a time outside the date range, a day key that
// is no "yyyy-MM-dd" day, and two questions that end up under one key. A refused document leaves the target
// as it was.
class JsonToProtobufConverters {
  public:
    using ServerResponseThemeData = Scripts::React::ServerResponses::ServerResponseThemeData;
    using ServerResponseDailyData = Scripts::React::ServerResponses::ServerResponseDailyData;
    using ServerResponseQuizData = Scripts::React::ServerResponses::ServerResponseQuizData;
    using ReactThemeLevel = Scripts::Data::Levels::ReactThemeLevel;
    using ReactThemeWord = Scripts::Data::Levels::ReactThemeWord;

    // The theme, with the group key it was loaded from.
    static void FillFromJsonObject(com::orvanta::quintavo::ThemeData& themeData,
                                   const ServerResponseThemeData& record, std::string_view groupKey);
    static void FillFromJsonObject(com::orvanta::quintavo::DailyData& dailyData,
                                   const ServerResponseDailyData& record);
    static void FillFromJsonObject(com::orvanta::quintavo::QuizData& quizData,
                                   const ServerResponseQuizData& record);

    static void FillFromJsonObject(
        google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevel>& levels,
        const std::vector<ReactThemeLevel>& records);
    static void FillFromJsonObject(
        google::protobuf::RepeatedPtrField<com::orvanta::quintavo::ThemeLevelWord>& words,
        const std::vector<ReactThemeWord>& records);
    // Each question under its key text read as a 64-bit integer, or, where the text is no integer, under its
    // place in the document counted from 1.
    static void FillFromJsonObject(
        google::protobuf::Map<std::int64_t, com::orvanta::quintavo::QuizQuestion>& questions,
        const ServerResponseQuizData::QuestionMap& records);
};

}  // namespace Client::Tools
