#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/json/Json.h"
#include "engine/log/Log.h"

namespace sdks {

// Where a stand-in keeps what a real SDK keeps on the device across restarts: one JSON file in the current
// App's data folder.
std::string StateFilePath(std::string_view fileName);

// The file's document; none when the file does not exist. A file that cannot be read or parsed is logged
// (as a warning unless told otherwise), naming it, and reads as none, so the stand-in starts afresh.
std::optional<engine::json::Document> ReadStateFile(const std::string& path,
                                                    engine::LogLevel level = engine::LogLevel::Warning);
// Replaces the file atomically (creating the folder when missing); a failure is logged, not thrown.
// Callable from any thread.
void WriteStateFile(const std::string& path, const engine::json::Document& document);

}  // namespace sdks
