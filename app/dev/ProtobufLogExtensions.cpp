/*
 * Turns protobuf messages into text for developers, either as JSON that is printed, parsed again
 * and indented, or as one line of diagnostic text. Both forms accept a null message.
 */
#include "app/dev/ProtobufLogExtensions.h"

#include <google/protobuf/util/json_util.h>

#include "engine/json/Json.h"

namespace Client::Scripts::Cheats::CheatsExtensions::ProtobufLogExtensions {

std::optional<std::string> ToReadableJson(const google::protobuf::Message* message,
                                          bool includeDefaultValues) {
    if (!message)
        return std::nullopt;
    google::protobuf::util::JsonPrintOptions options;
    options.always_print_primitive_fields = includeDefaultValues;
    std::string json;
    // A message the printer can't convert gives no text, the same result as a null message.
    if (!google::protobuf::util::MessageToJsonString(*message, &json, options).ok())
        return std::nullopt;
    try {
        // The second pass through the engine's JSON sets the layout, so an empty message still
        // comes out as {}.
        return engine::json::DumpIndented(engine::json::Parse(json));
    } catch (const engine::json::JsonError&) {
        // A failed parse costs only the indentation: the printer's text is already complete.
        return json;
    }
}

std::string ToDiagnostic(const google::protobuf::Message* message) {
    return message ? message->ShortDebugString() : "<null>";
}

void LogReadable(const google::protobuf::Message* message, bool includeDefaultValues) {
    [[maybe_unused]] const auto text = ToReadableJson(message, includeDefaultValues);
}

}  // namespace Client::Scripts::Cheats::CheatsExtensions::ProtobufLogExtensions
