#pragma once

#include <stdexcept>

namespace engine {

// A packaged resource that exists but cannot be loaded: unreadable, malformed, or of an unregistered type.
// The message names the resource.
class ResourceError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine
