#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>

#include "data/crypto/AESHelper.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/CryptoError.h"
#include "services/providers/JsonContent.h"

namespace Client::DataManger::AppDataProvider {

// Why the text of a content document gave no value.
enum class ContentFault {
    None,
    NotBase64,     // the body is no Base64 (plain JSON, an error page, random bytes)
    NotSalted,     // the decoded block does not begin with "Salted__"
    NotDecrypted,  // too short, a wrong pass phrase or damaged data
    Empty,         // it decrypts to nothing
    NotJson,
    WrongShape,  // valid JSON that is no T
    Null,        // the JSON value null
};

// What decoding gave: the value, or the fault and its reason as the log says it ("not Base64", ...). The
// reasons never hold the pass phrase.
template <JsonContent T>
struct DecodedContent {
    T value{};
    ContentFault fault = ContentFault::None;
    std::string reason;
};

// Reads a content document: the standard Base64 of the salted AES-256-CBC block (AESHelper, with the
// configured pass phrase), whose plain text is JSON holding a T. Pure work over its text, callable from any
// thread: the loaders run it on a worker.
template <JsonContent T>
DecodedContent<T> DecodeContent(std::string_view text) {
    static constexpr std::string_view kSaltedMarker = "Salted__";
    DecodedContent<T> decoded;
    auto fail = [&decoded](ContentFault fault, std::string reason) {
        decoded.fault = fault;
        decoded.reason = std::move(reason);
        return std::move(decoded);
    };
    const std::optional<engine::Bytes> block = engine::Base64Decode(text);
    if (!block)
        return fail(ContentFault::NotBase64, "not Base64");
    const std::string_view marker(reinterpret_cast<const char*>(block->data()),
                                  std::min(block->size(), kSaltedMarker.size()));
    if (marker != kSaltedMarker)
        return fail(ContentFault::NotSalted, "not in the salted format (no \"Salted__\")");
    std::string plain;
    try {
        plain = Orvanta::Core::DataManager::AESHelper::DecryptTheme(text);
    } catch (const engine::CryptoError& error) {
        return fail(ContentFault::NotDecrypted, std::string("cannot be decrypted: ") + error.what());
    }
    if (plain.empty())
        return fail(ContentFault::Empty, "empty once decrypted");
    engine::json::Document document;
    try {
        document = engine::json::Parse(plain);
    } catch (const std::exception& error) {
        return fail(ContentFault::NotJson, std::string("not valid JSON: ") + error.what());
    }
    if (document.is_null())
        return fail(ContentFault::Null, "null");
    try {
        decoded.value = ReadJsonContent<T>(document);
    } catch (const std::exception& error) {
        return fail(ContentFault::WrongShape, std::string("the wrong shape: ") + error.what());
    }
    return decoded;
}

}  // namespace Client::DataManger::AppDataProvider
