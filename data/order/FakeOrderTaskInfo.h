#pragma once

#include <string>
#include <utility>

#include "data/order/ALoadTaskInfo.h"
#include "engine/errors/Errors.h"

namespace Orvanta::Core::DataManager {

// A probe equal to the loads of result type T on one provider and path, for looking them up; never run.
template <class T>
class FakeOrderTaskInfo final : public ALoadTaskInfo<T> {
  public:
    FakeOrderTaskInfo(OrderTaskProvider provider, std::string path)
        : ALoadTaskInfo<T>({}, {}, provider, std::move(path), {}, 0) {}

    void Start() override { throw engine::NotSupportedError("A lookup probe is never started."); }
    bool Merge(IOrderTaskInfo&) override {
        throw engine::NotSupportedError("A lookup probe takes no requests.");
    }
    void CallCancel() override { throw engine::NotSupportedError("A lookup probe is never cancelled."); }

  protected:
    engine::Task<std::optional<T>> Load() override {
        throw engine::NotSupportedError("A lookup probe loads nothing.");
    }
};

}  // namespace Orvanta::Core::DataManager
