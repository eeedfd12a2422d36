#pragma once

#include <string_view>

#include "engine/log/Log.h"

namespace sdks {

// Writes a stand-in's line, "[<sdk> stand-in] <message>", where the real SDK would show or report something.
void LogStandIn(std::string_view sdk, std::string_view message,
                engine::LogLevel level = engine::LogLevel::Info);

}  // namespace sdks
