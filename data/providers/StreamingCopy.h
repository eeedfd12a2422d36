#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>

#include "data/providers/FileProvider.h"
#include "engine/io/Bytes.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager::Provider {

// The copies of shipped files from the streaming-assets folder into the data folder.

// What the awaitable copies need of the streaming-assets provider: whether it ships a file, and its loads.
template <class Source>
concept StreamingSource = std::derived_from<Source, ILoadBytesSerializeProvider> &&
    std::derived_from<Source, ILoadJsonSerializeProvider> &&
    requires(Source& source, const std::string& path) {
    { source.IsFileExist(path, true) } -> std::convertible_to<bool>;
};

// Whether a copy may write `to`: it may when nothing is there, when replace is set (the target and its
// temporary file are removed first), or when the file there is empty.
bool MakeWayForCopy(const std::string& to, bool replace);

// Awaitable copies. `from` is the full address of the source in the streaming-assets folder, `to` a full file
// path. The result is what was copied, or nothing when the source is not shipped, an existing target that is
// not empty stays (replace not set), the source cannot be loaded, or the save fails. Errors of the providers
// fault the task.
template <StreamingSource Source>
engine::Task<std::optional<Bytes>> CopyFileFromStreamingAsync(Source& streaming, FileProvider& files,
                                                              std::string from, std::string to,
                                                              bool replace) {
    if (!streaming.IsFileExist(from, true) || !MakeWayForCopy(to, replace))
        co_return std::nullopt;
    std::optional<Bytes> bytes = co_await streaming.LoadBytesAsync(from);
    if (!bytes || !co_await files.SaveBytesAsync(to, *bytes))
        co_return std::nullopt;
    co_return bytes;
}

// The JSON source read as a T and saved in binary form.
template <class T, StreamingSource Source>
engine::Task<std::optional<T>> CopyJsonFromStreamingToBinary(Source& streaming, FileProvider& files,
                                                             std::string from, std::string to, bool replace) {
    if (!streaming.IsFileExist(from, true) || !MakeWayForCopy(to, replace))
        co_return std::nullopt;
    std::optional<T> value = co_await streaming.template LoadJsonAsync<T>(from);
    if (!value || !co_await files.SaveBinaryAsync(to, *value))
        co_return std::nullopt;
    co_return value;
}

// The routine behind the routine copies. Unless the way to `to` is clear (see MakeWayForCopy), it ends with
// endCallback(false). Otherwise it downloads `from` with a GET; a download of more than 0 bytes goes to
// `store`, which saves it and reports the end itself; anything else to `failed`.
engine::Routine CopyFromStreamingRoutine(std::string from, std::string to, bool replace,
                                         std::function<void(bool)> endCallback,
                                         std::function<void(std::string body)> store,
                                         std::function<void()> failed);

}  // namespace Orvanta::Core::DataManager::Provider
