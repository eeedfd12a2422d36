#pragma once

#include <google/protobuf/wrappers.pb.h>

#include <string>
#include <string_view>
#include <tuple>

#include "engine/io/BinaryArchive.h"
#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::DataManager::testing {

// A record the providers' tests load in every form: as JSON, as a binary archive.
struct Sample {
    std::string Name;
    static constexpr auto JsonFields() { return std::tuple{engine::json::Field{"Name", &Sample::Name}}; }
    bool operator==(const Sample&) const = default;
};

// The file contents the tests ship.
std::string SampleJson(std::string_view name);
std::string SampleArchive(std::string_view name);
// A StringValue message holding the text.
std::string MessageBytes(std::string_view value);
// Neither JSON, nor an archive, nor a message.
inline constexpr std::string_view kGarbage = "\x01\x02 garbage {";

}  // namespace Orvanta::Core::DataManager::testing

template <>
struct engine::io::ArchiveType<Orvanta::Core::DataManager::testing::Sample> {
    static constexpr std::string_view Name = "Test.Sample";
    static void Write(ArchiveWriter& writer, const Orvanta::Core::DataManager::testing::Sample& sample) {
        writer.Write(sample.Name);
    }
    static void Read(ArchiveReader& reader, Orvanta::Core::DataManager::testing::Sample& sample) {
        reader.Read(sample.Name);
    }
};
