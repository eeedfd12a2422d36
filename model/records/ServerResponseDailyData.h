#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "model/records/ReactThemeLevel.h"

namespace Client::Scripts::React::ServerResponses {

// The daily puzzle of one day as the content servers send it; Key is the day as "yyyy-MM-dd". Texts are
// absent when the document has none (or null).
struct ServerResponseDailyData {
    std::optional<std::string> Key;
    std::optional<std::string> Name;
    std::int64_t LastUpdate = 0;  // Unix time in milliseconds; the key is "lastUpdate" here
    std::vector<Scripts::Data::Levels::ReactThemeLevel> Levels;
    std::optional<std::string> Lang;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        using Text =
            Field<ServerResponseDailyData, std::optional<std::string>, Scripts::Data::Levels::OptionalTextConverter>;
        return std::tuple{
            Text{"key", &ServerResponseDailyData::Key},
            Text{"name", &ServerResponseDailyData::Name},
            Field{"lastUpdate", &ServerResponseDailyData::LastUpdate},
            Field{"levels", &ServerResponseDailyData::Levels},
            Text{"lang", &ServerResponseDailyData::Lang},
        };
    }
};

}  // namespace Client::Scripts::React::ServerResponses
