#pragma once

#include <cstdint>
#include <tuple>

#include "engine/json/JsonRecord.h"

namespace Client::Scripts::React::ServerResponses {

// The number of quizzes a quiz group holds.
struct ServerResponseCountQuizData {
    std::int32_t Count = 0;

    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"count", &ServerResponseCountQuizData::Count}};
    }
};

}  // namespace Client::Scripts::React::ServerResponses
