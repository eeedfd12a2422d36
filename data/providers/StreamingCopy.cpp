/*
 * Decides whether a target may be written and runs the download of a routine copy, which hands the
 * received text to `store` or ends in `failed`.
 */
#include "data/providers/StreamingCopy.h"

#include <exception>
#include <filesystem>
#include <memory>
#include <utility>

#include "engine/io/Files.h"
#include "engine/net/WebRequest.h"

namespace Orvanta::Core::DataManager::Provider {

bool MakeWayForCopy(const std::string& to, bool replace) {
    if (!engine::io::FileExists(to))
        return true;
    std::error_code error;
    // On failure file_size sets `error` and returns the largest value, so the size alone would
    // look like a file with content.
    if (!replace && std::filesystem::file_size(to, error) > 0 && !error)
        return false;
    FileProvider::Remove(to, true);
    return true;
}

engine::Routine CopyFromStreamingRoutine(std::string from, std::string to, bool replace,
                                         std::function<void(bool)> endCallback,
                                         std::function<void(std::string body)> store,
                                         std::function<void()> failed) {
    bool clear = false;
    try {
        // A target that cannot be examined or removed counts like one that stays: `clear` is still
        // false and the routine ends with endCallback(false).
        clear = MakeWayForCopy(to, replace);
    } catch (const std::exception&) {
    }
    if (!clear) {
        if (endCallback)
            endCallback(false);
        co_return;
    }
    std::shared_ptr<engine::net::WebRequest> request = engine::net::WebRequest::Get(std::move(from));
    request->Send();
    co_yield request;
    // `store` and `failed` are called without a test, so both must be set, while endCallback may
    // be empty.
    if (request->IsSuccess() && !request->Text().empty())
        store(request->Text());
    else
        failed();
}

}  // namespace Orvanta::Core::DataManager::Provider
