#pragma once

#include <exception>
#include <optional>
#include <sstream>
#include <string>

#include "data/providers/LoadedValue.h"
#include "engine/io/Bytes.h"

namespace Orvanta::Core::DataManager::Provider {

// Runs a decoder over a memory stream of the bytes; its errors reach the caller.
inline LoadedValue DecodeBytes(const StreamDecoder& decode, const engine::io::Bytes& bytes) {
    std::istringstream in(std::string(bytes.begin(), bytes.end()));
    return decode(in);
}

// The decoded content, or nothing when there are no bytes, none at all, or the decoder refuses them.
inline LoadedValue DecodeBytesOrNothing(const StreamDecoder& decode,
                                        const std::optional<engine::io::Bytes>& bytes) {
    if (!bytes || bytes->empty())
        return nullptr;
    try {
        return DecodeBytes(decode, *bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The message parsed in place from the bytes; its errors reach the caller.
inline LoadedValue DecodeMessage(const MessageDecoder& decode, const engine::io::Bytes& bytes) {
    return decode(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// The message parsed from the bytes, or nothing when there are no bytes, none at all, or they hold no
// message.
inline LoadedValue DecodeMessageOrNothing(const MessageDecoder& decode,
                                          const std::optional<engine::io::Bytes>& bytes) {
    if (!bytes || bytes->empty())
        return nullptr;
    try {
        return DecodeMessage(decode, *bytes);
    } catch (const std::exception&) {
        return nullptr;
    }
}

// The value decoded from the text, or nothing when there is no text, it is empty, or the decoder refuses it.
inline LoadedValue DecodeTextOrNothing(const TextDecoder& decode, const std::optional<std::string>& text) {
    if (!text || text->empty())
        return nullptr;
    try {
        return decode(*text);
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace Orvanta::Core::DataManager::Provider
