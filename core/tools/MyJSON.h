#pragma once

#include <string>
#include <string_view>

#include "engine/json/Json.h"

namespace Orvanta::Core::Tools {

// Any record (a type listing its members in JsonFields) or any value the JSON layer converts, to and from
// JSON text. Errors of the JSON layer (malformed text, a value of the wrong kind) reach the caller as
// engine::json::JsonError.
class MyJSON {
  public:
    template <class T>
    static std::string Serialize(const T& item) {
        return engine::json::ToJson(item);
    }

    template <class T>
    static T Deserialize(std::string_view body) {
        return engine::json::FromJson<T>(body);
    }
};

}  // namespace Orvanta::Core::Tools
