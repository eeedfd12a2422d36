/*
 * Fills memory with random bytes from OpenSSL, throwing on the first failed call.
 */
#include "engine/crypto/RandomBytes.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>

#include "engine/crypto/CryptoError.h"

namespace engine {

void FillRandom(std::span<std::uint8_t> target) {
    while (!target.empty()) {
        // RAND_bytes takes its length as an int, so a larger target is filled in several calls; an
        // empty one needs none.
        const std::size_t chunk = std::min<std::size_t>(target.size(), INT_MAX);
        if (RAND_bytes(target.data(), static_cast<int>(chunk)) != 1)
            ThrowCryptoError("RAND_bytes");
        target = target.subspan(chunk);
    }
}

Bytes RandomBytes(std::size_t count) {
    Bytes bytes(count);
    FillRandom(bytes);
    return bytes;
}

}  // namespace engine
