/*
 * Records opened addresses and shared texts in call order, under a mutex so that calls may come
 * from several threads. The readers return copies, which later calls do not change.
 */
#include "engine/platform/testing/RecordingPlatformServices.h"

namespace engine {

void RecordingUrlOpener::OpenUrl(const std::string& url) {
    std::lock_guard lock(_mutex);
    _opened.push_back(url);
}

std::vector<std::string> RecordingUrlOpener::Opened() const {
    std::lock_guard lock(_mutex);
    return _opened;
}

void RecordingShareSheet::ShareText(const std::string& text) {
    std::lock_guard lock(_mutex);
    _shared.push_back(text);
}

std::vector<std::string> RecordingShareSheet::Shared() const {
    std::lock_guard lock(_mutex);
    return _shared;
}

}  // namespace engine
