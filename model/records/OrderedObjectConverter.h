#pragma once

#include <string>

#include "core/tools/OrderedDictionary.h"
#include "engine/json/JsonError.h"

namespace Client::Scripts::React::ServerResponses {

// A JSON object read as a dictionary that keeps the document's order of its members, which the content
// converters rely on (a question's place in the document stands in for a key that is no number). JSON null
// reads as an empty dictionary; any other value that is not an object is an error.
struct OrderedObjectConverter {
    template <class Json, class Value>
    static void Write(Json& out, const Orvanta::Core::Tools::OrderedDictionary<std::string, Value>& value) {
        out = Json::object();
        for (const auto& [key, item] : value)
            out[key] = item;
    }
    template <class Json, class Value>
    static void Read(const Json& in, Orvanta::Core::Tools::OrderedDictionary<std::string, Value>& value) {
        value.clear();
        if (in.is_null())
            return;
        if (!in.is_object())
            throw engine::json::JsonError(std::string("expected an object, found ") + in.type_name());
        for (auto member = in.begin(); member != in.end(); ++member) {
            try {
                value.insert_or_assign(member.key(), member.value().template get<Value>());
            } catch (const engine::json::JsonError& error) {
                throw engine::json::JsonError("member \"" + member.key() + "\": " + error.what());
            }
        }
    }
};

}  // namespace Client::Scripts::React::ServerResponses
