#pragma once

#include <optional>
#include <string>

#include <google/protobuf/message.h>

namespace Client::Scripts::Cheats::CheatsExtensions::ProtobufLogExtensions {

// The message's JSON from Protocol Buffers' printer (every field at its default too when asked), indented one
// member a line; the printer's own text when it cannot be read back; none for an absent message.
std::optional<std::string> ToReadableJson(const google::protobuf::Message* message,
                                          bool includeDefaultValues);
// Protocol Buffers' diagnostic text of the message; "<null>" for an absent one.
std::string ToDiagnostic(const google::protobuf::Message* message);
// Builds the readable text and writes it nowhere.
void LogReadable(const google::protobuf::Message* message, bool includeDefaultValues);

}  // namespace Client::Scripts::Cheats::CheatsExtensions::ProtobufLogExtensions
