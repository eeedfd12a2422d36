#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/order/ALoadTaskInfo.h"
#include "data/order/IOrderTaskInfo.h"
#include "data/order/LoadTaskKinds.h"
#include "data/order/OrderTaskProvider.h"
#include "data/order/SaveTaskKinds.h"
#include "data/order/ServerAllHostsTaskKinds.h"
#include "data/providers/DM.h"
#include "data/providers/ServerProvider.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::DataManager {

// Receives the task a builder has built, with the builder's provider.
using OrderTaskCallback = std::function<void(OrderTaskProvider, OrderTaskInfoPtr)>;

namespace detail {

// The provider DM has for the kind, as the contract the task needs. Throws when there is none or it does not
// offer the contract.
template <class Contract>
std::shared_ptr<Contract> RequireContract(std::shared_ptr<Contract> provider, OrderTaskProvider kind,
                                          const char* form) {
    if (!provider)
        throw engine::ArgumentError(std::string("_dataType: the ") + std::string(ToString(kind)) +
                                    " provider does not " + form);
    return provider;
}

template <class Contract>
std::shared_ptr<Contract> LoadContract(OrderTaskProvider kind, const char* form) {
    std::shared_ptr<Provider::ILoadSerializeProvider> provider = DM::LoadProvider(kind);
    if (!provider)
        throw engine::InvalidOperationError("DM has no provider for loads on " + std::string(ToString(kind)) +
                                            ": DM::Initialize sets the providers up.");
    return RequireContract(std::dynamic_pointer_cast<Contract>(provider), kind, form);
}

template <class Contract>
std::shared_ptr<Contract> SaveContract(const char* form) {
    std::shared_ptr<Provider::ISaveSerializeProvider> provider = DM::SaveProvider();
    if (!provider)
        throw engine::InvalidOperationError("DM has no file provider: DM::Initialize sets it up.");
    return RequireContract(std::dynamic_pointer_cast<Contract>(provider), OrderTaskProvider::Files, form);
}

// A value's text form: text as it is, anything else as an output stream writes it; nothing for a type that
// has none.
template <class T>
std::optional<std::string> TextForm(const T& value) {
    if constexpr (std::is_convertible_v<const T&, std::string>) {
        return std::string(value);
    } else if constexpr (requires(std::ostream & out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        return std::nullopt;
    }
}

[[noreturn]] inline void RefuseForm(const char* what) {
    throw engine::ArgumentError(std::string("_dataType: ") + what);
}

}  // namespace detail

// Describes one ordered load or save of JSON, binary, byte or text data and orders it with BuildAndOrder,
// which checks the description, builds the task kind for the provider and data type with the providers DM has
// at that moment, and hands it to the queue. Setters chain; a later call replaces an earlier value. A builder
// holds no task, so every BuildAndOrder orders a fresh one.
//
// For the untyped forms: a Bytes load hands its result to the callback and the restart checker only when T is
// a byte array, and a Bytes save writes the object only when it is one (another T saves nothing, which
// fails); a String load likewise needs T to be text, and a String save writes the object's text form. A form
// the type cannot take (JSON of a type without a JSON form, binary of a type that is not archived) is refused
// with an engine::ArgumentError.
template <class T>
class OrderTaskBuilder {
  public:
    using CheckIfNeedsRestartDelegate = typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate;

    OrderTaskBuilder(OrderTaskCallback orderTaskCallback, OrderTaskProvider provider,
                     OrderTaskResultDataType dataType, std::string path, std::int32_t priority = 0)
        : _dataType(dataType),
          _path(std::move(path)),
          _priority(priority),
          _provider(provider),
          _orderTaskCallback(std::move(orderTaskCallback)) {}
    virtual ~OrderTaskBuilder() = default;

    // Makes the builder a save of the object.
    OrderTaskBuilder& SetSaveObj(T obj) {
        _saveObj = std::move(obj);
        return *this;
    }
    OrderTaskBuilder& SetNeedRestartChecker(CheckIfNeedsRestartDelegate checker) {
        _needRestartCheckerDelegate = std::move(checker);
        return *this;
    }
    // Seconds to wait before successive restarts; the last one repeats.
    OrderTaskBuilder& SetRestartDelays(std::vector<float> delays) {
        _restartDelays = std::move(delays);
        return *this;
    }
    // The load's callback.
    OrderTaskBuilder& SetCallback(LoadResultCallback<T> callback) {
        _callback = std::move(callback);
        return *this;
    }
    // The save's callback.
    OrderTaskBuilder& SetCallback(Provider::SaveCallback callback) {
        _boolCallback = std::move(callback);
        return *this;
    }
    // The request settings and control of a ServersAll load (without them: the path on all hosts of the
    // "Default Service", and a fresh control). The control stays shared with the caller.
    OrderTaskBuilder& SetServerRequestParams(Provider::ServerRequestParams requestParams) {
        _serverRequestParams = std::make_shared<Provider::ServerRequestParams>(std::move(requestParams));
        return *this;
    }
    OrderTaskBuilder& SetServerRequestControl(std::shared_ptr<Provider::ServerRequestControl> control) {
        _serverRequestControl = std::move(control);
        return *this;
    }

    // Throws, ordering nothing: engine::NotSupportedError for an empty path; engine::InvalidOperationError
    // "Use OrderTaskBuilderProtobuf for protobuf data type"; engine::ArgumentError for a save on another
    // provider than Files, a provider or data type outside the enumerations, a Binary load on a server
    // provider and a form the type cannot take; engine::InvalidOperationError when DM has no provider for the
    // request.
    virtual void BuildAndOrder() {
        CheckPath();
        if (_dataType == OrderTaskResultDataType::ProtoBuf)
            throw engine::InvalidOperationError("Use OrderTaskBuilderProtobuf for protobuf data type");
        BuildAndOrderTask();
    }

  protected:
    void CheckPath() const {
        if (_path.empty())
            throw engine::NotSupportedError("An ordered task needs a path.");
    }

    void BuildAndOrderTask() {
        OrderTaskInfoPtr task = _saveObj ? BuildSave() : BuildLoadFor(_provider);
        if (_orderTaskCallback)
            _orderTaskCallback(_provider, std::move(task));
    }

    // The save on the file provider.
    virtual OrderTaskInfoPtr BuildFileSave() {
        using namespace Provider;
        const T& obj = *_saveObj;
        switch (_dataType) {
            case OrderTaskResultDataType::Json:
                if constexpr (JsonValue<T>)
                    return std::make_shared<SaveJsonTaskInfo<T>>(
                        detail::SaveContract<ISaveJsonSerializeProvider>("save JSON"),
                        OrderTaskProvider::Files, _path, obj, _boolCallback, _priority);
                detail::RefuseForm("the type has no JSON form");
            case OrderTaskResultDataType::Binary:
                if constexpr (engine::io::Archivable<T>)
                    return std::make_shared<SaveBinaryTaskInfo<T>>(
                        detail::SaveContract<ISaveBinarySerializeProvider>("save binary content"),
                        OrderTaskProvider::Files, _path, obj, _boolCallback, _priority);
                detail::RefuseForm("the type is not archived");
            case OrderTaskResultDataType::Bytes: {
                Bytes bytes;
                if constexpr (std::is_same_v<T, Bytes>)
                    bytes = obj;
                return std::make_shared<SaveByteTaskInfo>(
                    detail::SaveContract<ISaveBytesSerializeProvider>("save bytes"), OrderTaskProvider::Files,
                    _path, std::move(bytes), _boolCallback, _priority);
            }
            case OrderTaskResultDataType::String: {
                std::optional<std::string> text = detail::TextForm(obj);
                if (!text)
                    detail::RefuseForm("the type has no text form");
                return std::make_shared<SaveStringTaskInfo>(
                    detail::SaveContract<ISaveStringSerializeProvider>("save text"), OrderTaskProvider::Files,
                    _path, std::move(*text), _boolCallback, _priority);
            }
            default:
                throw engine::ArgumentError("A save of an unlisted data type");
        }
    }

    // The load on one provider.
    virtual OrderTaskInfoPtr BuildLoad(OrderTaskProvider provider) {
        using namespace Provider;
        switch (_dataType) {
            case OrderTaskResultDataType::Json:
                if constexpr (JsonValue<T>)
                    return std::make_shared<LoadJsonTaskInfo<T>>(
                        _needRestartCheckerDelegate, _restartDelays,
                        detail::LoadContract<ILoadJsonSerializeProvider>(provider, "load JSON"), provider,
                        _path, _callback, _priority);
                detail::RefuseForm("the type has no JSON form");
            case OrderTaskResultDataType::Binary:
                if constexpr (engine::io::Archivable<T>)
                    return std::make_shared<LoadBinaryTaskInfo<T>>(
                        _needRestartCheckerDelegate, _restartDelays,
                        detail::LoadContract<ILoadBinarySerializeProvider>(provider, "load binary content"),
                        provider, _path, _callback, _priority);
                detail::RefuseForm("the type is not archived");
            case OrderTaskResultDataType::Bytes:
                return std::make_shared<LoadBytesTaskInfo>(
                    UntypedChecker<Bytes>(), _restartDelays,
                    detail::LoadContract<ILoadBytesSerializeProvider>(provider, "load bytes"), provider,
                    _path, UntypedCallback<Bytes>(), _priority);
            case OrderTaskResultDataType::String:
                return std::make_shared<LoadStringTaskInfo>(
                    UntypedChecker<std::string>(), _restartDelays,
                    detail::LoadContract<ILoadStringSerializeProvider>(provider, "load text"), provider,
                    _path, UntypedCallback<std::string>(), _priority);
            default:
                detail::RefuseForm("a load of an unlisted data type");
        }
    }

    // The load from every content host, with the builder's request settings and control.
    virtual OrderTaskInfoPtr BuildServerAllHostsLoad() {
        switch (_dataType) {
            case OrderTaskResultDataType::Json:
                if constexpr (Provider::JsonValue<T>)
                    return WithServerSettings(std::make_shared<LoadJsonFromServerAllHostTaskInfo<T>>(
                        AllHostsServer("load JSON"), _needRestartCheckerDelegate, _restartDelays, _path,
                        _callback, _priority));
                detail::RefuseForm("the type has no JSON form");
            case OrderTaskResultDataType::Bytes:
                return WithServerSettings(std::make_shared<LoadBytesFromServerAllHostTaskInfo>(
                    AllHostsServer("load bytes"), UntypedChecker<Provider::Bytes>(), _restartDelays, _path,
                    UntypedCallback<Provider::Bytes>(), _priority));
            case OrderTaskResultDataType::String:
                return WithServerSettings(std::make_shared<LoadStringFromServerAllHostTaskInfo>(
                    AllHostsServer("load text"), UntypedChecker<std::string>(), _restartDelays, _path,
                    UntypedCallback<std::string>(), _priority));
            default:
                detail::RefuseForm("a load of an unlisted data type");
        }
    }

    // The server provider DM has, which serves the loads from every host.
    static std::shared_ptr<Provider::ServerProvider> AllHostsServer(const char* form) {
        return detail::LoadContract<Provider::ServerProvider>(OrderTaskProvider::ServersAll, form);
    }

    template <class Kind>
    OrderTaskInfoPtr WithServerSettings(std::shared_ptr<Kind> task) const {
        task->SetServerParams(_serverRequestParams);
        task->SetServerControl(_serverRequestControl);
        return task;
    }

    Provider::SaveCallback _boolCallback;
    LoadResultCallback<T> _callback;
    OrderTaskResultDataType _dataType;
    std::string _path;
    std::int32_t _priority;
    OrderTaskProvider _provider;
    std::optional<T> _saveObj;
    std::shared_ptr<Provider::ServerRequestControl> _serverRequestControl;
    std::shared_ptr<Provider::ServerRequestParams> _serverRequestParams;
    CheckIfNeedsRestartDelegate _needRestartCheckerDelegate;
    std::vector<float> _restartDelays;
    OrderTaskCallback _orderTaskCallback;

  private:
    OrderTaskInfoPtr BuildSave() {
        if (_provider != OrderTaskProvider::Files)
            throw engine::ArgumentError("_provider: saves run on the Files provider only, not on " +
                                        std::string(ToString(_provider)));
        return BuildFileSave();
    }

    OrderTaskInfoPtr BuildLoadFor(OrderTaskProvider provider) {
        switch (provider) {
            case OrderTaskProvider::Files:
            case OrderTaskProvider::Resources:
            case OrderTaskProvider::StreamingAssets:
                return BuildLoad(provider);
            case OrderTaskProvider::Server:
                RefuseBinaryFromServer();
                return BuildLoad(provider);
            case OrderTaskProvider::ServersAll:
                RefuseBinaryFromServer();
                return BuildServerAllHostsLoad();
        }
        throw engine::ArgumentError("_provider: no such order task provider " +
                                    std::to_string(static_cast<int>(provider)));
    }

    // The server provider reads no binary content.
    void RefuseBinaryFromServer() const {
        if (_dataType == OrderTaskResultDataType::Binary)
            throw engine::ArgumentError("_dataType: the " + std::string(ToString(_provider)) +
                                        " provider does not load binary content");
    }

    template <class U>
    LoadResultCallback<U> UntypedCallback() const {
        if constexpr (std::is_same_v<T, U>)
            return _callback;
        else
            return {};
    }
    template <class U>
    typename ALoadTaskInfo<U>::CheckIfNeedsRestartDelegate UntypedChecker() const {
        if constexpr (std::is_same_v<T, U>)
            return _needRestartCheckerDelegate;
        else
            return {};
    }
};

}  // namespace Orvanta::Core::DataManager
