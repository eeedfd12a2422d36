#pragma once

#include <exception>
#include <functional>
#include <memory>

#include "engine/tasks/AsyncOperation.h"

namespace engine {

class Resources;

// An asynchronous load of a packaged resource (Resources::LoadAsync). It is done from the next frame on;
// await it with AwaitOperation or yield it from a routine.
template <class T>
class ResourceRequest final : public AsyncOperation {
  public:
    bool IsDone() const override { return _done; }

    // Once done: the loaded asset, empty when there is no T at the path. Rethrows the error of a load that
    // failed. Empty before the request is done.
    std::shared_ptr<T> Asset() const {
        if (_error)
            std::rethrow_exception(_error);
        return _asset;
    }

  private:
    friend class Resources;

    void Complete(const std::function<std::shared_ptr<T>()>& load) {
        try {
            _asset = load();
        } catch (...) {
            _error = std::current_exception();
        }
        _done = true;
    }

    bool _done = false;
    std::shared_ptr<T> _asset;
    std::exception_ptr _error;
};

}  // namespace engine
