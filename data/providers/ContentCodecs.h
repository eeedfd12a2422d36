#pragma once

#include <memory>
#include <type_traits>
#include <utility>

#include "data/providers/LoadedValue.h"
#include "engine/io/BinaryArchive.h"
#include "engine/json/Json.h"

namespace Orvanta::Core::DataManager::Provider {

// The conversions of the generic loads and saves: JSON text through engine::json, binary content through the
// engine's binary archive.

// A type the JSON library converts both ways: a record, a list, a map, a number, a text.
template <class T>
concept JsonValue = std::is_constructible_v<engine::json::Document, const T&> &&
    requires(const engine::json::Document& document, T& value) {
    document.get_to(value);
};

template <JsonValue T>
TextDecoder JsonDecoder() {
    return [](std::string_view text) { return MakeLoadedValue(engine::json::FromJson<T>(text)); };
}

template <JsonValue T>
TextEncoder JsonEncoder(T value) {
    return [value = std::move(value)] { return engine::json::ToJson(value); };
}

template <engine::io::Archivable T>
StreamDecoder ArchiveDecoder() {
    return [](std::istream& in) { return MakeLoadedValue(engine::io::ReadArchive<T>(in)); };
}

// The value is shared, not copied again, when the encoder is copied onto a worker thread.
template <engine::io::Archivable T>
StreamEncoder ArchiveEncoder(T value) {
    return [value = std::make_shared<const T>(std::move(value))](std::ostream& out) {
        engine::io::WriteArchive(out, *value);
    };
}

}  // namespace Orvanta::Core::DataManager::Provider
