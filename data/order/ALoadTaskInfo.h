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

// Receives a load's result and owns it: the only requester of a load gets the result moved to it, and
// requesters that joined one load get copies but the last.
template <class T>
using LoadResultCallback = std::function<void(std::optional<T>)>;

// Every load. A run awaits one provider operation. Each requester of the load (the one that ordered it and
// every equal load folded into it) has its callback and, when it asked for retries, its restart checker.
// After a run, every requester whose checker does not ask for another run gets the result: a requester
// without a checker gets the outcome of the first run that ends after it joined. While any requester still
// asks for another run, the queue starts one after the next restart delay. The delays are used in turn and
// the last one repeats; without delays the delay still to wait stays as it is. Loads of the same result type,
// provider and path are equal, so the queue folds them into one task.
template <class T>
class ALoadTaskInfo : public AOrderTaskInfo<T> {
  public:
    using Result = std::optional<T>;
    // Given a run's result, true when the load is to run again.
    using CheckIfNeedsRestartDelegate = std::function<bool(const Result& taskResult)>;
    using Callback = LoadResultCallback<T>;

    void Start() override { Run(std::static_pointer_cast<ALoadTaskInfo>(this->shared_from_this())).Forget(); }

    // Takes the other load's requesters after its own. A load that asks for retries also brings its restart
    // delays, which start again from the first; one that does not changes no delay, so joining never makes
    // the retries of the others sooner or fewer. Priority, path and the delay still to wait stay.
    bool Merge(IOrderTaskInfo& task) override {
        if (_closed)
            return false;
        if (auto* other = dynamic_cast<ALoadTaskInfo*>(&task)) {
            _requesters.insert(_requesters.end(), other->_requesters.begin(), other->_requesters.end());
            if (other->AsksForRetries()) {
                _restartDelays = other->_restartDelays;
                _currentRestartDelayInd = 0;
            }
        }
        return true;
    }

    // Every callback gets the empty result and is forgotten; a run still going reaches nobody.
    void CallCancel() override {
        _closed = true;
        Deliver(std::exchange(_requesters, {}), Result());
    }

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
          _requesters{Requester{std::move(onFinished), std::move(needRestartCheckerDelegate)}},
          _restartDelays(std::move(restartDelays)) {}

    // The provider operation of the kind.
    virtual engine::Task<Result> Load() = 0;

  private:
    struct Requester {
        Callback callback;
        CheckIfNeedsRestartDelegate checker;
    };

    // The task is kept alive by its run. An error of the provider is logged and the run goes on with the
    // empty result, so the task still ends.
    static engine::Task<> Run(std::shared_ptr<ALoadTaskInfo> self) {
        Result result;
        try {
            result = co_await self->Load();
        } catch (...) {
            LogTaskError("The load", self->Path());
        }
        self->ProcessResult(std::move(result));
    }

    void ProcessResult(Result result) {
        if (_closed)
            return;
        std::vector<Requester> served;
        std::vector<Requester> waiting;
        for (Requester& requester : _requesters)
            (NeedsRestart(requester.checker, result) ? waiting : served).push_back(std::move(requester));
        _requesters = std::move(waiting);
        // Once nobody waits the task takes no more requesters, so an equal load ordered from a callback
        // gets a task of its own.
        _closed = _requesters.empty();
        Deliver(std::move(served), std::move(result));
        if (_closed) {
            this->CallEnded();
            return;
        }
        if (!_restartDelays.empty()) {
            _currentRestartDelay = _restartDelays[_currentRestartDelayInd];
            _currentRestartDelayInd = std::min(_currentRestartDelayInd + 1, _restartDelays.size() - 1);
        }
        this->RequestRestart();
    }

    // Calls the callbacks in the order their requesters came, each with a copy but the last, which gets the
    // result itself; one that throws is logged and the others still run.
    void Deliver(std::vector<Requester> requesters, Result result) {
        std::erase_if(requesters, [](const Requester& requester) { return !requester.callback; });
        for (std::size_t i = 0; i < requesters.size(); ++i) {
            try {
                if (i + 1 < requesters.size())
                    requesters[i].callback(result);
                else
                    requesters[i].callback(std::move(result));
            } catch (...) {
                LogTaskError("A callback of the task", this->Path());
            }
        }
    }

    bool AsksForRetries() const {
        return std::ranges::any_of(_requesters,
                                   [](const Requester& requester) { return bool(requester.checker); });
    }

    // A checker that throws is logged and counts as accepting the result.
    bool NeedsRestart(const CheckIfNeedsRestartDelegate& checker, const Result& result) const {
        if (!checker)
            return false;
        try {
            return checker(result);
        } catch (...) {
            LogTaskError("The restart check", this->Path());
            return false;
        }
    }

    std::vector<Requester> _requesters;
    bool _closed = false;
    std::vector<float> _restartDelays;
    std::size_t _currentRestartDelayInd = 0;
    float _currentRestartDelay = 0;
};

}  // namespace Orvanta::Core::DataManager
