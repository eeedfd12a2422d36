#pragma once

#include <stdexcept>

namespace sdks {

// A call into a stand-in that failed: a faulted task of an SDK, or a native call that threw.
class SdkError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

}  // namespace sdks
