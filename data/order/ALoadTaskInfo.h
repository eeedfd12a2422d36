#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "data/order/AOrderTaskInfo.h"
#include "data/order/TaskCallbacks.h"
#include "data/providers/LoadProviderInterfaces.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager {

// Every load. A run awaits one provider operation; its result goes to the callbacks, unless the restart
// checker asks for another run, which the queue starts after the next restart delay. The delays are used in
// turn and the last one repeats; without delays the delay still to wait stays as it is. Loads of the same
// result type, provider and path are equal, so the queue folds them into one task.
template <class T>
class ALoadTaskInfo : public AOrderTaskInfo<T> {
  public:
    using Result = std::optional<T>;
    // Given a run's result, true when the load is to run again.
    using CheckIfNeedsRestartDelegate = std::function<bool(const Result& taskResult)>;
    using Callback = Provider::LoadCallback<T>;

    void Start() override { Run(std::static_pointer_cast<ALoadTaskInfo>(this->shared_from_this())).Forget(); }

    // Takes the other load's callbacks after its own, and its checker and delays in place of its own; the
    // delays start again from the first. Priority, path and the delay still to wait stay.
    bool Merge(IOrderTaskInfo& task) override {
        if (_onFinished.IsClosed())
            return false;
        if (auto* other = dynamic_cast<ALoadTaskInfo*>(&task)) {
            _onFinished.Append(other->_onFinished);
            _checkIfNeedsRestartDelegate = other->_checkIfNeedsRestartDelegate;
            _restartDelays = other->_restartDelays;
            _currentRestartDelayInd = 0;
        }
        return true;
    }

    // The callbacks get the empty result and are forgotten; a run still going reaches nobody.
    void CallCancel() override { _onFinished.CallAll(Result(), this->Path()); }

    float GetCurrentDelay() const override { return _currentRestartDelay; }
    void OnTick(float deltaTime) override { _currentRestartDelay -= deltaTime; }

    bool Equals(const IOrderTaskInfo& other) const override {
        auto* load = dynamic_cast<const ALoadTaskInfo*>(&other);
        return load && load->Path() == this->Path() && load->Provider() == this->Provider();
    }

  protected:
    ALoadTaskInfo(CheckIfNeedsRestartDelegate needRestartCheckerDelegate, std::vector<float> restartDelays,
                  OrderTaskProvider provider, std::string path, Callback onFinished, std::int32_t priority)
        : AOrderTaskInfo<T>(provider, std::move(path), priority),
          _onFinished(std::move(onFinished)),
          _checkIfNeedsRestartDelegate(std::move(needRestartCheckerDelegate)),
          _restartDelays(std::move(restartDelays)) {}

    // The provider operation of the kind.
    virtual engine::Task<Result> Load() = 0;

  private:
    // The task is kept alive by its run. An error of the provider is logged and the run goes on with the
    // empty result, so the task still ends.
    static engine::Task<> Run(std::shared_ptr<ALoadTaskInfo> self) {
        Result result;
        try {
            result = co_await self->Load();
        } catch (...) {
            LogTaskError("The load", self->Path());
        }
        self->ProcessResult(result);
    }

    void ProcessResult(const Result& result) {
        if (_onFinished.IsClosed())
            return;
        if (NeedsRestart(result)) {
            if (!_restartDelays.empty()) {
                _currentRestartDelay = _restartDelays[_currentRestartDelayInd];
                _currentRestartDelayInd = std::min(_currentRestartDelayInd + 1, _restartDelays.size() - 1);
            }
            this->RequestRestart();
            return;
        }
        _onFinished.CallAll(result, this->Path());
        this->CallEnded();
    }

    // A checker that throws is logged and counts as accepting the result.
    bool NeedsRestart(const Result& result) const {
        if (!_checkIfNeedsRestartDelegate)
            return false;
        try {
            return _checkIfNeedsRestartDelegate(result);
        } catch (...) {
            LogTaskError("The restart check", this->Path());
            return false;
        }
    }

    TaskCallbacks<Callback> _onFinished;
    CheckIfNeedsRestartDelegate _checkIfNeedsRestartDelegate;
    std::vector<float> _restartDelays;
    std::size_t _currentRestartDelayInd = 0;
    float _currentRestartDelay = 0;
};

}  // namespace Orvanta::Core::DataManager
