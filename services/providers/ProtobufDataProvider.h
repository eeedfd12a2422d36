#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "data/order/OrderTask.h"
#include "data/providers/DM.h"
#include "data/providers/MessageParser.h"
#include "data/providers/ServerProvider.h"
#include "data/providers/ServerRequestControl.h"
#include "engine/tasks/Await.h"
#include "engine/tasks/Task.h"
#include "gametools/GameConstants.h"
#include "services/providers/ServerRequestControlHeadersService.h"

namespace Client::DataManger::AppDataProvider {

// Reads one Protocol Buffers message, from a cache file or from the content hosts, through a task of the data
// manager's queue, and gives it parsed with the caller's parser. Messages are neither encrypted nor
// compressed; the loader writes nothing. Server requests carry the client headers; requests for one path
// share one task. Main thread only; needs DM.
class ProtobufDataProvider {
  public:
    using ControlPtr = std::shared_ptr<Orvanta::Core::DataManager::Provider::ServerRequestControl>;
    template <class T>
    using Parser = Orvanta::Core::DataManager::Provider::MessageParser<T>;

    explicit ProtobufDataProvider(
        std::shared_ptr<ServerRequestControlHeadersService> requestControlHeadersService)
        : _requestControlHeadersService(std::move(requestControlHeadersService)) {}

    // The message of a file (its ".tmp" twin when the file is missing or does not parse); nothing for an
    // empty path or when neither holds one.
    template <Orvanta::Core::DataManager::Provider::ProtobufMessage T>
    engine::Task<std::optional<T>> LoadCachedProtobufAsync(std::string path, Parser<T> parser) {
        if (path.empty())
            co_return std::nullopt;
        auto completion = std::make_shared<Completion<T>>();
        Orvanta::Core::DataManager::DM::OrderTask()
            .GetOrderTaskBuilderProtobuf<T>(Orvanta::Core::DataManager::OrderTaskProvider::Files, parser,
                                            std::move(path), 0)
            .SetCallback(Deliver(completion))
            .BuildAndOrder();
        if (!completion->isDone) {
            engine::Task<> done = engine::WaitUntil([completion] { return completion->isDone; });
            co_await done;
        }
        co_return std::move(completion->result);
    }

    // The message a host delivers, with one pass over the hosts; nothing when none delivers one (an empty
    // body or one that does not parse included), when the control's saved "Last-Modified" date is not older
    // than the host's, or once the control's ShouldCancel is set, which the wait watches every frame.
    template <Orvanta::Core::DataManager::Provider::ProtobufMessage T>
    engine::Task<std::optional<T>> LoadProtobufDataFromServer(std::string path, Parser<T> parser,
                                                              ControlPtr control, std::int32_t priority) {
        return FromServer<T>(std::move(path), parser, std::move(control), priority, false);
    }

    // As LoadProtobufDataFromServer with priority 0, tried again every 5 seconds
    // (GameConstants::Retries::DEFAULT) while no message comes, without a limit.
    template <Orvanta::Core::DataManager::Provider::ProtobufMessage T>
    engine::Task<std::optional<T>> LoadProtobufDataFromServerWithRetryPolicy(std::string path,
                                                                             Parser<T> parser,
                                                                             ControlPtr control) {
        return FromServer<T>(std::move(path), parser, std::move(control), 0, true);
    }

  private:
    template <class T>
    struct Completion {
        std::optional<T> result;
        bool isDone = false;
    };

    template <class T>
    static auto Deliver(std::shared_ptr<Completion<T>> completion) {
        return [completion](std::optional<T> message) {
            completion->result = std::move(message);
            completion->isDone = true;
        };
    }

    template <class T>
    engine::Task<std::optional<T>> FromServer(std::string path, Parser<T> parser, ControlPtr control,
                                              std::int32_t priority, bool retrying) {
        namespace Provider = Orvanta::Core::DataManager::Provider;
        auto completion = std::make_shared<Completion<T>>();
        control = _requestControlHeadersService->AddClientHeaders(std::move(control));
        auto builder = Orvanta::Core::DataManager::DM::OrderTask().GetOrderTaskBuilderProtobuf<T>(
            Orvanta::Core::DataManager::OrderTaskProvider::ServersAll, parser, path, priority);
        builder
            .SetServerRequestParams(Provider::ServerRequestParams(
                path, Provider::ServerPathType::AllHosts, Provider::ServerProvider::DEFAULT_SERVICE_ID))
            .SetServerRequestControl(control)
            .SetCallback(Deliver(completion));
        if (retrying)
            builder
                .SetNeedRestartChecker([](const std::optional<T>& message) { return !message.has_value(); })
                .SetRestartDelays(GameConstants::Retries::DEFAULT);
        builder.BuildAndOrder();
        if (!completion->isDone) {
            engine::Task<> done = engine::WaitUntil(
                [completion, control] { return completion->isDone || control->ShouldCancel(); });
            co_await done;
        }
        co_return completion->isDone ? std::move(completion->result) : std::nullopt;
    }

    std::shared_ptr<ServerRequestControlHeadersService> _requestControlHeadersService;
};

}  // namespace Client::DataManger::AppDataProvider
