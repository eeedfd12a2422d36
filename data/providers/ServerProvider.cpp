#include "data/providers/ServerProvider.h"

#include <exception>
#include <utility>

#include "data/providers/BytesDecoding.h"
#include "data/providers/ServerRequests.h"
#include "engine/log/Log.h"

namespace Orvanta::Core::DataManager::Provider {

namespace {

using engine::Task;
using Result = ServerProvider::ServerRequestResult;
using Control = std::shared_ptr<ServerRequestControl>;

ServerRequestParams PathRequest(std::string path) {
    return ServerRequestParams(std::move(path), ServerPathType::Clear, ServerProvider::DEFAULT_SERVICE_ID);
}

Task<Result> Send(ServerRequestParams params, bool isTextResponse, Control control) {
    return detail::SendRequest(std::move(params), isTextResponse, std::move(control),
                               detail::kAwaitableStyle);
}

// The callback forms: the request runs as a task of its own and its end goes to endCallback once. A request
// that cannot be made is logged, recorded as Error and ends with the failed result.
Task<> SendAndCallBack(ServerRequestParams params, bool isTextResponse, Control control,
                       std::function<void(const Result&)> endCallback) {
    Result result;
    try {
        result =
            co_await detail::SendRequest(std::move(params), isTextResponse, control, detail::kCallbackStyle);
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("[ServerProvider] The request could not be made: ") + error.what());
        if (control)
            control->SetResultStatus(ResponseStatus::Error);
    }
    endCallback(result);
}

void SendWithCallback(ServerRequestParams params, bool isTextResponse, Control control,
                      std::function<void(const Result&)> endCallback) {
    SendAndCallBack(std::move(params), isTextResponse, std::move(control), std::move(endCallback)).Forget();
}

Task<std::optional<Bytes>> RequestBytes(ServerRequestParams params, Control control) {
    co_return (co_await Send(std::move(params), false, std::move(control))).ResultBytes;
}

Task<std::optional<std::string>> RequestString(ServerRequestParams params, Control control) {
    co_return (co_await Send(std::move(params), true, std::move(control))).ResultString;
}

}  // namespace

Task<std::optional<Bytes>> ServerProvider::LoadBytesAsync(std::string path) {
    return RequestBytes(PathRequest(std::move(path)), nullptr);
}

void ServerProvider::LoadBytesAsync(std::string path, LoadCallback<Bytes> onLoaded) {
    LoadBytesAsync(PathRequest(std::move(path)), nullptr, std::move(onLoaded));
}

Task<std::optional<std::string>> ServerProvider::LoadStringAsync(std::string path) {
    return RequestString(PathRequest(std::move(path)), nullptr);
}

void ServerProvider::LoadStringAsync(std::string path, LoadCallback<std::string> onLoaded) {
    LoadStringAsync(PathRequest(std::move(path)), nullptr, std::move(onLoaded));
}

Task<std::optional<Bytes>> ServerProvider::LoadBytesAsync(ServerRequestParams requestParams,
                                                          Control requestControl) {
    return RequestBytes(std::move(requestParams), std::move(requestControl));
}

void ServerProvider::LoadBytesAsync(ServerRequestParams requestParams, Control requestControl,
                                    LoadCallback<Bytes> onLoaded) {
    SendWithCallback(std::move(requestParams), false, std::move(requestControl),
                     [onLoaded = std::move(onLoaded)](const Result& result) {
                         if (onLoaded)
                             onLoaded(result.ResultBytes);
                     });
}

Task<std::optional<std::string>> ServerProvider::LoadStringAsync(ServerRequestParams requestParams,
                                                                 Control requestControl) {
    return RequestString(std::move(requestParams), std::move(requestControl));
}

void ServerProvider::LoadStringAsync(ServerRequestParams requestParams, Control requestControl,
                                     LoadCallback<std::string> onLoaded) {
    SendWithCallback(std::move(requestParams), true, std::move(requestControl),
                     [onLoaded = std::move(onLoaded)](const Result& result) {
                         if (onLoaded)
                             onLoaded(result.ResultString);
                     });
}

Task<LoadedValue> ServerProvider::LoadJsonValueAsync(std::string path, TextDecoder decode) {
    return RequestJsonValueAsync(PathRequest(std::move(path)), nullptr, std::move(decode));
}

void ServerProvider::LoadJsonValueAsync(std::string path, TextDecoder decode,
                                        std::function<void(LoadedValue)> onLoaded) {
    RequestJsonValue(PathRequest(std::move(path)), nullptr, std::move(decode), std::move(onLoaded));
}

Task<LoadedValue> ServerProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path) {
    return RequestProtobufValueAsync(PathRequest(std::move(path)), nullptr, std::move(parse));
}

void ServerProvider::LoadProtobufValueAsync(MessageDecoder parse, std::string path,
                                            std::function<void(LoadedValue)> onLoaded) {
    RequestProtobufValue(PathRequest(std::move(path)), nullptr, std::move(parse), std::move(onLoaded));
}

Task<LoadedValue> ServerProvider::RequestJsonValueAsync(ServerRequestParams requestParams,
                                                        Control requestControl, TextDecoder decode) {
    Result result = co_await Send(std::move(requestParams), true, std::move(requestControl));
    co_return DecodeTextOrNothing(decode, result.ResultString);
}

void ServerProvider::RequestJsonValue(ServerRequestParams requestParams, Control requestControl,
                                      TextDecoder decode, std::function<void(LoadedValue)> onLoaded) {
    SendWithCallback(std::move(requestParams), true, std::move(requestControl),
                     [decode = std::move(decode), onLoaded = std::move(onLoaded)](const Result& result) {
                         if (onLoaded)
                             onLoaded(DecodeTextOrNothing(decode, result.ResultString));
                     });
}

Task<LoadedValue> ServerProvider::RequestProtobufValueAsync(ServerRequestParams requestParams,
                                                            Control requestControl, MessageDecoder parse) {
    Result result = co_await Send(std::move(requestParams), false, std::move(requestControl));
    co_return DecodeMessageOrNothing(parse, result.ResultBytes);
}

void ServerProvider::RequestProtobufValue(ServerRequestParams requestParams, Control requestControl,
                                          MessageDecoder parse, std::function<void(LoadedValue)> onLoaded) {
    SendWithCallback(std::move(requestParams), false, std::move(requestControl),
                     [parse = std::move(parse), onLoaded = std::move(onLoaded)](const Result& result) {
                         LoadedValue message = DecodeMessageOrNothing(parse, result.ResultBytes);
                         if (onLoaded)
                             onLoaded(message);
                     });
}

}  // namespace Orvanta::Core::DataManager::Provider
