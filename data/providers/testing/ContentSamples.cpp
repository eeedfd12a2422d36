/*
 * Builds test content in memory: a named Sample with Count left at 0, as JSON or as archive bytes,
 * and a text wrapped in a serialized StringValue.
 */
#include "data/providers/testing/ContentSamples.h"

#include <sstream>

#include "engine/json/Json.h"

namespace Orvanta::Core::DataManager::testing {

std::string SampleJson(std::string_view name) {
    return engine::json::ToJson(Sample{std::string(name)});
}

std::string SampleArchive(std::string_view name) {
    std::ostringstream out;
    engine::io::WriteArchive(out, Sample{std::string(name)});
    return out.str();
}

std::string MessageBytes(std::string_view value) {
    google::protobuf::StringValue message;
    message.set_value(std::string(value));
    // An empty value serializes to no bytes at all.
    return message.SerializeAsString();
}

}  // namespace Orvanta::Core::DataManager::testing
