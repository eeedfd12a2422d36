#pragma once

#include <optional>
#include <utility>

#include "engine/errors/Errors.h"

namespace Orvanta::Core::Loading {

// A set-once holder of start-up values that a game stage stores early and later stages read. There is no way
// to clear it.
template <class T>
class AParametersProvider {
  public:
    virtual ~AParametersProvider() = default;

    // Throws engine::InvalidOperationError while nothing is set.
    const T& Parameters() const {
        if (!_parameters)
            throw engine::InvalidOperationError("Parameters are not set.");
        return *_parameters;
    }
    // Throws engine::InvalidOperationError when a value is set already.
    void SetParameters(T parameters) {
        if (_parameters)
            throw engine::InvalidOperationError("Parameters are already set.");
        _parameters = std::move(parameters);
    }

  private:
    std::optional<T> _parameters;
};

}  // namespace Orvanta::Core::Loading
