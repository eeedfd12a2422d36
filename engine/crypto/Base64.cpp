/*
 * Converts between bytes and Base64 text with OpenSSL's block functions. The decoder does its own
 * filtering and padding checks first, because the block function's result does not tell padding
 * from data.
 */
#include "engine/crypto/Base64.h"

#include <openssl/evp.h>

#include <climits>
#include <stdexcept>

namespace engine {
namespace {

bool IsAlphabet(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

bool IsSkipped(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string Base64Encode(std::span<const std::uint8_t> data) {
    // Every 3 bytes become 4 characters, and the resulting length must fit the int that
    // EVP_EncodeBlock returns.
    if (data.size() > (INT_MAX / 4) * 3)
        throw std::length_error("Too much data for Base64");
    std::string text((data.size() + 2) / 3 * 4 + 1, '\0');  // EVP_EncodeBlock writes a terminating NUL
    const int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), data.data(),
                                       static_cast<int>(data.size()));
    text.resize(static_cast<std::size_t>(length));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text) {
        if (IsSkipped(c))
            continue;
        // An '=' passes here wherever it stands; its position is checked once the text is
        // compacted.
        if (!IsAlphabet(c) && c != '=')
            return std::nullopt;
        compact.push_back(c);
    }
    if (compact.size() % 4 != 0 || compact.size() > INT_MAX)
        return std::nullopt;
    const std::size_t firstPad = compact.find('=');
    const std::size_t padding = firstPad == std::string::npos ? 0 : compact.size() - firstPad;
    // Counts everything from the first '=' to the end. "Zm=v" gives 2 and passes the count, but
    // the 'v' after the '=' fails the second test.
    if (padding > 2 ||
        compact.find_first_not_of('=', firstPad == std::string::npos ? compact.size() : firstPad) !=
            std::string::npos) {
        return std::nullopt;
    }
    // Sized for full groups of three: "Zg==" decodes to 3 bytes, and taking off its 2 padding
    // characters leaves 1.
    Bytes data(compact.size() / 4 * 3);
    const int length = EVP_DecodeBlock(data.data(), reinterpret_cast<const unsigned char*>(compact.data()),
                                       static_cast<int>(compact.size()));
    if (length < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts the padding as zero bytes.
    data.resize(static_cast<std::size_t>(length) - padding);
    return data;
}

}  // namespace engine
