/*
 * Writes shared text to the log at info level, line breaks included.
 */
#include "engine/platform/ShareSheet.h"

#include "engine/log/Log.h"

namespace engine {

void LoggingShareSheet::ShareText(const std::string& text) {
    Log::Info("Share: " + text);
}

}  // namespace engine
