#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/order/ALoadTaskInfo.h"
#include "data/providers/ServerProvider.h"

namespace Orvanta::Core::DataManager {

// The loads that try every host of the content servers: each run makes one request-based call of the server
// provider. A task without request settings asks for its path on all hosts of the "Default Service"; one
// without a control gets a fresh one. Both are made on the first run and kept for the restarts. Cancelling
// sets the control's cancel flag, which stops the request.
template <class T>
class ALoadFromServerAllHostTaskInfo : public ALoadTaskInfo<T> {
  public:
    using typename ALoadTaskInfo<T>::Result;

    ALoadFromServerAllHostTaskInfo(
        std::shared_ptr<Provider::ServerProvider> serverProvider,
        typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
        std::vector<float> restartDelays, std::string path, typename ALoadTaskInfo<T>::Callback onFinished,
        std::int32_t priority)
        : ALoadTaskInfo<T>(std::move(needRestartCheckerDelegate), std::move(restartDelays),
                           OrderTaskProvider::ServersAll, std::move(path), std::move(onFinished), priority),
          _provider(std::move(serverProvider)) {}

    void CallCancel() override {
        if (this->_serverRequestControl)
            this->_serverRequestControl->SetShouldCancel(true);
        ALoadTaskInfo<T>::CallCancel();
    }

  protected:
    engine::Task<Result> Load() final {
        PrepareServerStart();
        return LoadFromServer(*_provider, *this->_serverRequestParams, this->_serverRequestControl);
    }

    // The server provider's request-based load of the kind.
    virtual engine::Task<Result> LoadFromServer(Provider::ServerProvider& server,
                                                const Provider::ServerRequestParams& requestParams,
                                                std::shared_ptr<Provider::ServerRequestControl> control) = 0;

  private:
    void PrepareServerStart() {
        if (!this->_serverRequestParams)
            this->_serverRequestParams = std::make_shared<Provider::ServerRequestParams>(
                this->Path(), Provider::ServerPathType::AllHosts,
                Provider::ServerProvider::DEFAULT_SERVICE_ID);
        if (!this->_serverRequestControl)
            this->_serverRequestControl = std::make_shared<Provider::ServerRequestControl>();
    }

    std::shared_ptr<Provider::ServerProvider> _provider;
};

template <Provider::JsonValue T>
class LoadJsonFromServerAllHostTaskInfo final : public ALoadFromServerAllHostTaskInfo<T> {
  public:
    using ALoadFromServerAllHostTaskInfo<T>::ALoadFromServerAllHostTaskInfo;

  protected:
    engine::Task<std::optional<T>> LoadFromServer(
        Provider::ServerProvider& server, const Provider::ServerRequestParams& requestParams,
        std::shared_ptr<Provider::ServerRequestControl> control) override {
        return server.LoadJsonAsync<T>(requestParams, std::move(control));
    }
};

template <Provider::ProtobufMessage T>
class LoadProtobufFromServerAllHostTaskInfo final : public ALoadFromServerAllHostTaskInfo<T> {
  public:
    LoadProtobufFromServerAllHostTaskInfo(
        std::shared_ptr<Provider::ServerProvider> serverProvider,
        typename ALoadTaskInfo<T>::CheckIfNeedsRestartDelegate needRestartCheckerDelegate,
        std::vector<float> restartDelays, std::string path, Provider::MessageParser<T> parser,
        typename ALoadTaskInfo<T>::Callback onFinished, std::int32_t priority)
        : ALoadFromServerAllHostTaskInfo<T>(std::move(serverProvider), std::move(needRestartCheckerDelegate),
                                            std::move(restartDelays), std::move(path), std::move(onFinished),
                                            priority),
          _parser(parser) {}

  protected:
    engine::Task<std::optional<T>> LoadFromServer(
        Provider::ServerProvider& server, const Provider::ServerRequestParams& requestParams,
        std::shared_ptr<Provider::ServerRequestControl> control) override {
        return server.LoadProtobufAsync(_parser, requestParams, std::move(control));
    }

  private:
    Provider::MessageParser<T> _parser;
};

class LoadBytesFromServerAllHostTaskInfo final : public ALoadFromServerAllHostTaskInfo<Provider::Bytes> {
  public:
    using ALoadFromServerAllHostTaskInfo::ALoadFromServerAllHostTaskInfo;

  protected:
    engine::Task<Result> LoadFromServer(Provider::ServerProvider& server,
                                        const Provider::ServerRequestParams& requestParams,
                                        std::shared_ptr<Provider::ServerRequestControl> control) override {
        return server.LoadBytesAsync(requestParams, std::move(control));
    }
};

class LoadStringFromServerAllHostTaskInfo final : public ALoadFromServerAllHostTaskInfo<std::string> {
  public:
    using ALoadFromServerAllHostTaskInfo::ALoadFromServerAllHostTaskInfo;

  protected:
    engine::Task<Result> LoadFromServer(Provider::ServerProvider& server,
                                        const Provider::ServerRequestParams& requestParams,
                                        std::shared_ptr<Provider::ServerRequestControl> control) override {
        return server.LoadStringAsync(requestParams, std::move(control));
    }
};

}  // namespace Orvanta::Core::DataManager
