#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "data/order/IOrderTaskInfo.h"
#include "data/providers/ServerRequestControl.h"
#include "data/providers/ServerRequestParams.h"

namespace Orvanta::Core::DataManager {

// What every task kind shares: provider, path, priority and the two events. T is the loaded or saved type. A
// task equals only itself unless its kind says otherwise.
template <class T>
class AOrderTaskInfo : public IOrderTaskInfo {
  public:
    TaskEvent& OnEnded() final { return _onEnded; }
    TaskEvent& OnRequestRestart() final { return _onRequestRestart; }
    OrderTaskProvider Provider() const final { return _provider; }
    std::int32_t Priority() const final { return _priority; }
    const std::string& Path() const final { return _path; }

    float GetCurrentDelay() const override { return 0; }
    void OnTick(float deltaTime) override {}
    bool Equals(const IOrderTaskInfo& other) const override { return this == &other; }

    // The request settings and control of a load from every content host, shared with whoever gave them; a
    // null value leaves the current one in place.
    void SetServerParams(std::shared_ptr<Provider::ServerRequestParams> serverRequestParams) {
        if (serverRequestParams)
            _serverRequestParams = std::move(serverRequestParams);
    }
    void SetServerControl(std::shared_ptr<Provider::ServerRequestControl> serverRequestControl) {
        if (serverRequestControl)
            _serverRequestControl = std::move(serverRequestControl);
    }

  protected:
    AOrderTaskInfo(OrderTaskProvider provider, std::string path, std::int32_t priority)
        : _provider(provider), _priority(priority), _path(std::move(path)) {}

    void CallEnded() { _onEnded.Invoke(*this); }
    void RequestRestart() { _onRequestRestart.Invoke(*this); }

    std::shared_ptr<Provider::ServerRequestParams> _serverRequestParams;
    std::shared_ptr<Provider::ServerRequestControl> _serverRequestControl;

  private:
    TaskEvent _onEnded;
    TaskEvent _onRequestRestart;
    OrderTaskProvider _provider;
    std::int32_t _priority;
    std::string _path;
};

}  // namespace Orvanta::Core::DataManager
