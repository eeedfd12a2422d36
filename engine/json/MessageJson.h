#pragma once

#include <google/protobuf/message.h>

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/json/Json.h"

namespace engine::json {

// Protocol Buffers messages as plain JSON objects keyed by property name: a field's name in Pascal case
// ("seconds" is "Seconds", "expected_index" is "ExpectedIndex"), as records name their members. Reading
// matches keys to properties as FindMember does (exactly, else ignoring letter case) and leaves a field whose
// key is missing as it is; numbers and flags may arrive as text that spells them (Scalars.h), enumeration
// values as numbers or names, and JSON null clears a field. Writing gives every field in declaration order,
// an unset message field as null. Map fields are neither read nor written. A value of the wrong kind throws
// JsonError naming the property.
std::string PropertyName(std::string_view fieldName);
void ReadMessage(const Document& in, google::protobuf::Message& message);
Document WriteMessage(const google::protobuf::Message& message);

// The converter of a record member that is a message, an optional message or a list of messages.
struct MessageConverter {
    template <class M>
    requires std::is_base_of_v<google::protobuf::Message, M>
    static void Read(const Document& in, M& message) {
        if (in.is_null())
            message.Clear();
        else
            ReadMessage(in, message);
    }
    template <class M>
    static void Read(const Document& in, std::optional<M>& message) {
        if (in.is_null()) {
            message.reset();
            return;
        }
        M read;
        ReadMessage(in, read);
        message = std::move(read);
    }
    template <class M>
    static void Read(const Document& in, std::vector<M>& messages) {
        if (!in.is_array())
            throw JsonError(std::string("expected an array, found ") + in.type_name());
        std::vector<M> read(in.size());
        for (std::size_t i = 0; i < in.size(); ++i)
            ReadMessage(in[i], read[i]);
        messages = std::move(read);
    }

    template <class M>
    requires std::is_base_of_v<google::protobuf::Message, M>
    static void Write(Document& out, const M& message) { out = WriteMessage(message); }
    template <class M>
    static void Write(Document& out, const std::optional<M>& message) {
        out = message ? WriteMessage(*message) : Document(nullptr);
    }
    template <class M>
    static void Write(Document& out, const std::vector<M>& messages) {
        out = Document::array();
        for (const M& message : messages)
            out.push_back(WriteMessage(message));
    }
};

}  // namespace engine::json
