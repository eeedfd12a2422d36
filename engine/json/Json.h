#pragma once

#include "engine/json/JsonError.h"
#include "engine/json/JsonRecord.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::json {

// A JSON document that keeps its members in document order; records are written in their field order.
using Document = nlohmann::ordered_json;

// Parses JSON text; throws JsonError when it is malformed.
Document Parse(std::string_view text);
// The same for text from outside that may nest arrays and objects without end: deeper than maxDepth levels is
// refused with JsonError before anything is built, so neither the parse nor what later walks the tree runs
// out of stack.
Document Parse(std::string_view text, std::size_t maxDepth);
// Compact JSON text of a document; throws JsonError when a string in it is not valid UTF-8.
std::string Dump(const Document& document);
// The same indented by two spaces a level, with a blank after each colon.
std::string DumpIndented(const Document& document);

// Compact JSON text of a record or of any value the JSON library converts (lists, maps, numbers, text,
// optional values, absent ones as null).
template <class T>
std::string ToJson(const T& value) {
    return Dump(Document(value));
}
template <class T>
std::string ToIndentedJson(const T& value) {
    return DumpIndented(Document(value));
}

// A value read from JSON text. A record starts from its defaults, so members missing from the text keep
// them, and the text "null" gives the defaults. Throws JsonError when the text is malformed or a value has
// the wrong kind.
template <class T>
T FromJson(std::string_view text) {
    Document document = Parse(text);
    T value{};
    try {
        ValueConverter::Read(document, value);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
    return value;
}

// Overwrites the members of an existing record whose keys the text holds; empty text changes nothing.
// Throws JsonError as FromJson does, and the record is then left as it was.
template <Record T>
void FromJsonOverwrite(std::string_view text, T& record) {
    if (text.empty()) {
        return;
    }
    T updated = record;
    ReadRecord(Parse(text), updated);
    record = std::move(updated);
}

}  // namespace engine::json
