#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "model/records/ReactThemeLevel.h"

namespace Client::Scripts::React::ServerResponses {

// A theme as the content servers send it. Texts are absent when the document has none (or null), which the
// content converters refuse.
struct ServerResponseThemeData {
    std::int64_t Key = 0;
    std::optional<std::string> Name;
    std::int32_t Prior = 0;
    std::vector<Scripts::Data::Levels::ReactThemeLevel> Levels;
    std::int64_t LastUpdate = 0;  // Unix time in milliseconds
    std::optional<std::string> Lang;
    bool HasLargeIcon = false;
    bool IsLooped = false;

    static constexpr auto JsonFields() {
        using engine::json::Field;
        using Text =
            Field<ServerResponseThemeData, std::optional<std::string>, Scripts::Data::Levels::OptionalTextConverter>;
        return std::tuple{
            Field{"key", &ServerResponseThemeData::Key},
            Text{"name", &ServerResponseThemeData::Name},
            Field{"prior", &ServerResponseThemeData::Prior},
            Field{"levels", &ServerResponseThemeData::Levels},
            Field{"lastupdate", &ServerResponseThemeData::LastUpdate},
            Text{"lang", &ServerResponseThemeData::Lang},
            Field{"hasLargeIcon", &ServerResponseThemeData::HasLargeIcon},
            Field{"isLooped", &ServerResponseThemeData::IsLooped},
        };
    }
};

}  // namespace Client::Scripts::React::ServerResponses
