#pragma once

#include <memory>
#include <string>
#include <utility>

#include "data/order/AOrderTaskInfo.h"
#include "data/order/TaskCallbacks.h"
#include "data/providers/SaveProviderInterfaces.h"
#include "engine/tasks/Task.h"

namespace Orvanta::Core::DataManager {

// Every save: one provider operation, whose result goes to the callbacks; a save never runs again. Each save
// is a task of its own.
template <class T>
class ASaveTaskInfo : public AOrderTaskInfo<T> {
  public:
    using Callback = Provider::SaveCallback;

    void Start() override { Run(std::static_pointer_cast<ASaveTaskInfo>(this->shared_from_this())).Forget(); }

    // Takes the other save's callbacks after its own; its own data is what is written.
    bool Merge(IOrderTaskInfo& task) override {
        if (_onFinished.IsClosed())
            return false;
        if (auto* other = dynamic_cast<ASaveTaskInfo*>(&task))
            _onFinished.Append(other->_onFinished);
        return true;
    }

    void CallCancel() override { _onFinished.CallAll(false, this->Path()); }

  protected:
    ASaveTaskInfo(OrderTaskProvider provider, std::string path, T obj, Callback onFinished,
                  std::int32_t priority)
        : AOrderTaskInfo<T>(provider, std::move(path), priority),
          _onFinished(std::move(onFinished)),
          _data(std::move(obj)) {}

    // The provider operation of the kind.
    virtual engine::Task<bool> Save() = 0;

    const T& Data() const { return _data; }

  private:
    // The task is kept alive by its run. An error of the provider is logged and counts as a failed save.
    static engine::Task<> Run(std::shared_ptr<ASaveTaskInfo> self) {
        bool saved = false;
        try {
            saved = co_await self->Save();
        } catch (...) {
            LogTaskError("The save", self->Path());
        }
        if (self->_onFinished.IsClosed())
            co_return;
        self->_onFinished.CallAll(saved, self->Path());
        self->CallEnded();
    }

    TaskCallbacks<Callback> _onFinished;
    T _data;
};

}  // namespace Orvanta::Core::DataManager
