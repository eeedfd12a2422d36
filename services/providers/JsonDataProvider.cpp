#include "services/providers/JsonDataProvider.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "gametools/GameConstants.h"
#include "data/crypto/AESHelper.h"
#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "engine/tasks/Await.h"

namespace Client::DataManger::AppDataProvider {

namespace Provider = Orvanta::Core::DataManager::Provider;
using Orvanta::Core::DataManager::AESHelper;
using Orvanta::Core::DataManager::DM;
using Orvanta::Core::DataManager::OrderTaskProvider;
using Orvanta::Core::DataManager::OrderTaskResultDataType;

namespace {

constexpr std::string_view kSaltedMarker = "Salted__";

// What one request waits for: the task's text and whether it has called back.
struct Completion {
    std::optional<std::string> cryptedResult;
    bool isDone = false;
};

}  // namespace

JsonDataProvider::JsonDataProvider(
    std::shared_ptr<ServerRequestControlHeadersService> requestControlHeadersService)
    : _requestControlHeadersService(std::move(requestControlHeadersService)) {}

engine::Task<std::optional<std::string>> JsonDataProvider::FetchText(
    std::string path, std::shared_ptr<Provider::ServerRequestControl> control, std::int32_t priority,
    bool retrying) {
    auto completion = std::make_shared<Completion>();
    control = _requestControlHeadersService->AddClientHeaders(std::move(control));

    auto builder = DM::OrderTask().GetOrderTaskBuilder<std::string>(
        OrderTaskProvider::ServersAll, OrderTaskResultDataType::String, path, priority);
    builder
        .SetServerRequestParams(Provider::ServerRequestParams(path, Provider::ServerPathType::AllHosts,
                                                              Provider::ServerProvider::DEFAULT_SERVICE_ID))
        .SetServerRequestControl(control)
        .SetCallback([completion](const std::optional<std::string>& text) {
            if (text)
                completion->cryptedResult = text;
            completion->isDone = true;
        });
    if (retrying)
        builder
            .SetNeedRestartChecker(
                [](const std::optional<std::string>& text) { return !text || text->empty(); })
            .SetRestartDelays(GameConstants::Retries::DEFAULT);
    builder.BuildAndOrder();

    if (!completion->isDone) {
        engine::Task<> done = engine::WaitUntil([completion, control, retrying] {
            return completion->isDone || (retrying && control->ShouldCancel());
        });
        co_await done;
    }
    co_return completion->isDone ? completion->cryptedResult : std::nullopt;
}

std::string JsonDataProvider::Decrypt(const std::optional<std::string>& text, const std::string& path) {
    if (!text || text->empty())
        return {};
    const std::optional<engine::Bytes> block = engine::Base64Decode(*text);
    if (!block)
        return {};
    const std::string_view marker(reinterpret_cast<const char*>(block->data()),
                                  std::min(block->size(), kSaltedMarker.size()));
    if (marker != kSaltedMarker)
        throw engine::CryptoError("The content document \"" + path +
                                  "\" is damaged: it is not in the salted format");
    try {
        return AESHelper::DecryptTheme(*text);
    } catch (const engine::CryptoError& error) {
        throw engine::CryptoError("The content document \"" + path +
                                  "\" cannot be decrypted: " + error.what());
    }
}

void JsonDataProvider::StopJsonTasksForServersAll(const std::string& path) {
    DM::OrderTask().CancelTask<std::string>(OrderTaskProvider::ServersAll, path);
}

}  // namespace Client::DataManger::AppDataProvider
