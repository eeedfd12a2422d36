#pragma once

#include <stdexcept>

namespace engine::di {

// A type the container cannot give: nothing binds it, or resolving it would need itself. The message names
// the type and the chain of registrations being resolved that led to it.
class ResolutionError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace engine::di
