/*
 * Reports the oldest error in OpenSSL's queue and discards the rest, so a later failure cannot
 * pick up a stale reason; an empty queue gives no reason.
 */
#include "engine/crypto/CryptoError.h"

#include <openssl/err.h>

#include <string>

namespace engine {

void ThrowCryptoError(const char* operation) {
    const unsigned long code = ERR_get_error();
    ERR_clear_error();
    std::string message = std::string(operation) + " failed";
    if (code != 0) {
        char reason[256];
        ERR_error_string_n(code, reason, sizeof reason);
        message += ": ";
        message += reason;
    }
    throw CryptoError(message);
}

}  // namespace engine
