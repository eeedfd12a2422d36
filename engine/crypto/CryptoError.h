#pragma once

#include <stdexcept>

namespace engine {

// A failure inside OpenSSL: a wrong key or damaged cipher text (the padding check fails), or the library
// itself failing. The message names the operation and OpenSSL's reason.
class CryptoError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Throws a CryptoError for `operation` with the reason OpenSSL queued, and clears the queue.
[[noreturn]] void ThrowCryptoError(const char* operation);

}  // namespace engine
