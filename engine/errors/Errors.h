#pragma once

#include <stdexcept>

namespace engine {

// The error kinds the game's code raises and catches by kind.
class ArgumentError : public std::invalid_argument {
  public:
    using std::invalid_argument::invalid_argument;
};

class InvalidOperationError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

class NotSupportedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// A call that needs set-up nobody has done yet.
class NotImplementedError : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

// Ends an awaited operation that was cancelled. Cancellation is not an error: unobserved-fault handlers and
// the loader ignore it.
class OperationCanceledException : public std::runtime_error {
  public:
    OperationCanceledException() : std::runtime_error("The operation was canceled.") {}
};

}  // namespace engine
