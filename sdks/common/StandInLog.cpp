#include "sdks/common/StandInLog.h"

#include <string>

namespace sdks {

void LogStandIn(std::string_view sdk, std::string_view message, engine::LogLevel level) {
    std::string line = "[";
    line.append(sdk).append(" stand-in] ").append(message);
    engine::Log::Write(level, line);
}

}  // namespace sdks
