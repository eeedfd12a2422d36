#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "data/providers/ServerRequestControl.h"
#include "engine/tasks/Task.h"
#include "services/providers/JsonContent.h"
#include "services/providers/ServerRequestControlHeadersService.h"

namespace Client::DataManger::AppDataProvider {

// Fetches one encrypted JSON content document from the content hosts by its server-relative path, through a
// ServersAll text task of the data manager's queue, and gives it decrypted and parsed as a T (JsonContent.h).
// Every request carries the client headers. Requests for one path share one task and so one download. The
// document is Base64 of the salted AES form (AESHelper::DecryptTheme, with the configured pass phrase): a
// body that is no Base64 (plain JSON, say) gives T's default, a decoded block not in the salted format or
// that does not decrypt is damaged. Errors name the path, never the pass phrase. Main thread only; needs DM.
class JsonDataProvider {
  public:
    explicit JsonDataProvider(
        std::shared_ptr<ServerRequestControlHeadersService> requestControlHeadersService);

    // One pass over the hosts. No document, an empty one or one that is no Base64 gives T's default; a
    // damaged document (engine::CryptoError) or one that does not parse as a T (engine::json::JsonError)
    // faults the task. The wait ends when the task calls back; setting the control's ShouldCancel aborts the
    // download it runs.
    template <JsonContent T>
    engine::Task<T> LoadJsonDataFromServer(
        std::string path, std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control,
        std::int32_t priority) {
        std::string documentPath = path;
        std::optional<std::string> text =
            co_await FetchText(std::move(path), std::move(control), priority, false);
        co_return Read<T>(text, documentPath);
    }

    // Tried again every 5 seconds (GameConstants::Retries::DEFAULT) while no document or an empty one comes,
    // without a limit; the wait also ends when the control's ShouldCancel is set (the task goes on until
    // StopJsonTasksForServersAll). Any error of decryption or parsing gives T's default.
    template <JsonContent T>
    engine::Task<T> LoadJsonDataFromServerWithRetryPolicy(
        std::string path,
        std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control) {
        std::string documentPath = path;
        std::optional<std::string> text = co_await FetchText(std::move(path), std::move(control), 0, true);
        try {
            co_return Read<T>(text, documentPath);
        } catch (const std::exception&) {
            co_return T{};
        }
    }

    // Stops the ServersAll text task of the path wherever it stands: its running download is aborted and
    // every request waiting on it gets T's default. Nothing happens for a path without a task.
    void StopJsonTasksForServersAll(const std::string& path);

  private:
    // The document text the task delivered; nothing when it delivered none or the wait was abandoned.
    engine::Task<std::optional<std::string>> FetchText(
        std::string path, std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl> control,
        std::int32_t priority, bool retrying);

    // The decrypted text; empty for no document or one that is no Base64. Throws engine::CryptoError naming
    // the path for a damaged document.
    static std::string Decrypt(const std::optional<std::string>& text, const std::string& path);

    template <JsonContent T>
    static T Read(const std::optional<std::string>& text, const std::string& path) {
        const std::string plain = Decrypt(text, path);
        if (plain.empty())
            return T{};
        return ParseJsonContent<T>(plain, path);
    }

    std::shared_ptr<ServerRequestControlHeadersService> _requestControlHeadersService;
};

}  // namespace Client::DataManger::AppDataProvider
