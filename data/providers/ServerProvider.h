#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/providers/LoadProviderInterfaces.h"
#include "data/providers/ServerRequestControl.h"
#include "data/providers/ServerRequestParams.h"
#include "engine/event/Event.h"

namespace Orvanta::Core::DataManager::Provider {

// Every HTTP request of the data manager: content documents, the content-server host list and, by their
// file:// addresses, the files of the streaming-assets folder.
//
// A request names a service of the registry and a path type (ServerRequestParams): a complete address, a path
// on the service's current (first) host, or a path tried on every host in turn, where the host that answers
// moves to the front. It is a GET, or a POST of the control's form fields; the control (ServerRequestControl,
// optional) also carries headers, the cancel flag, the progress, the outcome and the "Last-Modified"
// pre-check: with a saved date, a HEAD request comes first and the document is downloaded only when the
// server's date is later (or the server names none). A request succeeds when the response is a success with
// a body of at least one byte. Requests are reported to the performance service as network metrics.
//
// Results: text (the empty text on failure), bytes (nothing on failure), a JSON value or a Protocol Buffers
// message (nothing on failure or when the content does not parse). The path forms of the load contracts make
// a Clear request of the "Default Service" without a control. The awaitable forms poll the request every
// frame; the callback forms every 0.1 s of real time, always as a GET without form fields or headers, and
// call back once on the main thread when the request ends.
//
// The registry of services belongs to the current App; instances hold no state. Main thread only, but for
// SendRequestWithoutCoroutine.
class ServerProvider final : public ILoadBytesSerializeProvider,
                             public ILoadJsonSerializeProvider,
                             public ILoadStringSerializeProvider,
                             public ILoadProtobufSerializeProvider {
  public:
    static constexpr const char* DEFAULT_SERVICE_ID = "Default Service";
    // The method names given to the network metrics.
    static constexpr const char* HEAD = "HEAD";
    static constexpr const char* POST = "POST";
    static constexpr const char* GET = "GET";
    // The response header of the pre-check.
    static constexpr const char* LAST_MODIFIED = "Last-Modified";

    // One service: its hosts in order of preference, and the database part of its addresses.
    struct ServiceData {
        std::vector<std::string> Hosts;
        std::string DbPrefix;
        std::string DbPostfix;
    };

    // The outcome of one request.
    struct ServerRequestResult {
        bool IsSuccess = false;
        // Why it failed ("HTTP status 500", "an empty answer", the transfer's error); empty on success.
        std::string FailureReason;
        std::string ResultString;
        std::optional<Bytes> ResultBytes;
    };
    using EndCallback = std::function<void(const ServerRequestResult& result)>;

    // The registry. Registers a service, replacing an earlier one of that name.
    static void InitializeDatabases(const std::vector<std::string>& hosts, std::string dbPrefix,
                                    std::string dbPostfix, const std::string& serviceId);
    // These throw std::out_of_range for an unknown service.
    static void SetDatabaseHosts(const std::vector<std::string>& hosts, const std::string& serviceId);
    static void SetDatabasePrefix(std::string dbPrefix, const std::string& serviceId);
    static void SetDatabasePostfix(std::string dbPostfix, const std::string& serviceId);
    // The service's host list itself.
    static std::vector<std::string>& GetDatabaseHosts(const std::string& serviceId);
    // Its first host; also throws std::out_of_range when the list is empty.
    static const std::string& GetDatabaseCurrentHost(const std::string& serviceId);
    // Puts the host first, removing its first occurrence elsewhere (a host not in the list is added in
    // front). Nothing happens for an empty host, an unknown service or the current first host; an empty list
    // throws std::out_of_range.
    static void SetCurrentHost(const std::string& host, const std::string& serviceId);
    // Raised with the host that answered an all-hosts request.
    static engine::Event<const std::string&>& OnSuccessHost();

    using ILoadJsonSerializeProvider::LoadJsonAsync;
    using ILoadProtobufSerializeProvider::LoadProtobufAsync;

    // The path forms: a Clear request of the address, no control.
    engine::Task<std::optional<Bytes>> LoadBytesAsync(std::string path) override;
    void LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) override;
    engine::Task<std::optional<std::string>> LoadStringAsync(std::string path) override;
    void LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) override;

    // The request forms; the control may be null. The awaitable forms fault for an unknown service, an empty
    // host list of a current-host request, a host that is not an absolute address and a path type outside
    // the enumeration. The callback forms then log the error, record Error in the control and call back with
    // the failed result.
    engine::Task<std::optional<Bytes>> LoadBytesAsync(ServerRequestParams requestParams,
                                                      std::shared_ptr<ServerRequestControl> requestControl);
    void LoadBytesAsync(ServerRequestParams requestParams,
                        std::shared_ptr<ServerRequestControl> requestControl, LoadCallback<Bytes> onLoaded);
    engine::Task<std::optional<std::string>> LoadStringAsync(
        ServerRequestParams requestParams, std::shared_ptr<ServerRequestControl> requestControl);
    void LoadStringAsync(ServerRequestParams requestParams,
                         std::shared_ptr<ServerRequestControl> requestControl,
                         LoadCallback<std::string> onLoaded);

    // Nothing for an empty body or text that does not hold a T.
    template <JsonValue T>
    engine::Task<std::optional<T>> LoadJsonAsync(ServerRequestParams requestParams,
                                                 std::shared_ptr<ServerRequestControl> requestControl) {
        return TakeLoadedValue<T>(
            RequestJsonValueAsync(std::move(requestParams), std::move(requestControl), JsonDecoder<T>()));
    }
    // Nothing for a failed request; a body that does not hold a T is an error of the callback's task (logged
    // as unobserved) and onLoaded is not called.
    template <JsonValue T>
    void LoadJsonAsync(ServerRequestParams requestParams,
                       std::shared_ptr<ServerRequestControl> requestControl, LoadCallback<T> onLoaded) {
        RequestJsonValue(std::move(requestParams), std::move(requestControl), JsonDecoder<T>(),
                         TakingLoadedValue<T>(std::move(onLoaded)));
    }
    // Nothing for a failed request or content that does not parse.
    template <ProtobufMessage T>
    engine::Task<std::optional<T>> LoadProtobufAsync(const MessageParser<T>& parser,
                                                     ServerRequestParams requestParams,
                                                     std::shared_ptr<ServerRequestControl> requestControl) {
        return TakeLoadedValue<T>(
            RequestProtobufValueAsync(std::move(requestParams), std::move(requestControl), parser.Decoder()));
    }
    template <ProtobufMessage T>
    void LoadProtobufAsync(const MessageParser<T>& parser, ServerRequestParams requestParams,
                           std::shared_ptr<ServerRequestControl> requestControl,
                           std::type_identity_t<LoadCallback<T>> onLoaded) {
        RequestProtobufValue(std::move(requestParams), std::move(requestControl), parser.Decoder(),
                             TakingLoadedValue<T>(std::move(onLoaded)));
    }

    // A GET of the address on the calling thread, which it blocks until the request ends; any thread. No
    // pre-check, start limit, metric or status. The progress goes to the control about once a second, and its
    // cancel flag aborts the request. After a success the control (when given) takes the response's
    // "Last-Modified" date, in UTC, when it names one. endCallback gets the result on the calling thread.
    static void SendRequestWithoutCoroutine(std::string url, std::int32_t timeout, bool isTextResponse,
                                            std::shared_ptr<ServerRequestControl> requestControl,
                                            EndCallback endCallback);

  protected:
    engine::Task<LoadedValue> LoadJsonValueAsync(std::string path, TextDecoder decode) override;
    void LoadJsonValueAsync(std::string path, TextDecoder decode,
                            std::function<void(LoadedValue)> onLoaded) override;
    engine::Task<LoadedValue> LoadProtobufValueAsync(MessageDecoder parse, std::string path) override;
    void LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                std::function<void(LoadedValue)> onLoaded) override;

  private:
    // The streaming-assets provider hands its loads over whole, decoders included.
    friend class StreamingAssetsProvider;

    static engine::Task<LoadedValue> RequestJsonValueAsync(
        ServerRequestParams requestParams, std::shared_ptr<ServerRequestControl> requestControl,
        TextDecoder decode);
    static void RequestJsonValue(ServerRequestParams requestParams,
                                 std::shared_ptr<ServerRequestControl> requestControl, TextDecoder decode,
                                 std::function<void(LoadedValue)> onLoaded);
    static engine::Task<LoadedValue> RequestProtobufValueAsync(
        ServerRequestParams requestParams, std::shared_ptr<ServerRequestControl> requestControl,
        MessageDecoder parse);
    static void RequestProtobufValue(ServerRequestParams requestParams,
                                     std::shared_ptr<ServerRequestControl> requestControl,
                                     MessageDecoder parse, std::function<void(LoadedValue)> onLoaded);
};

}  // namespace Orvanta::Core::DataManager::Provider
