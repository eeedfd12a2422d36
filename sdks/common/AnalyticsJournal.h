#pragma once

#include <string>
#include <string_view>

#include "sdks/common/EventParameters.h"

namespace sdks {

// Where the analytics stand-ins put what the real services would receive: every event a stand-in accepts is
// appended to "analytics-events.jsonl" in the current App's data folder, one JSON object a line, flushed per
// line:
//   {"platform":"Firebase","name":"device_info",
//    "parameters":[{"name":"width","type":"int32","value":1080},...],"frame":12,"time":"2026-01-01T00:00:00.200Z"}
// The parameter types are "null", "string", "int32", "int64", "float", "double" and "bool"; numbers are
// written by their shortest text that reads back the same. Nothing that
// identifies the app to a service (tokens, keys) is written. A journal that cannot be written is logged once
// as a warning; the stand-ins go on without it. Main thread only.
class AnalyticsJournal {
  public:
    static constexpr std::string_view kFileName = "analytics-events.jsonl";

    // The journal's path in the current App's data folder.
    static std::string Path();
    static void Append(std::string_view platform, std::string_view name, const EventParameters& parameters);
};

}  // namespace sdks
