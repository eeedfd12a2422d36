#pragma once

#include <google/protobuf/wrappers.pb.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>

#include "engine/io/BinaryArchive.h"
#include "engine/json/JsonRecord.h"

namespace Orvanta::Core::DataManager::testing {

// A record the data layer's tests load and save in every form: as JSON ({"Name":..,"Count":..}), as a binary
// archive.
struct Sample {
    std::string Name;
    std::int32_t Count = 0;
    static constexpr auto JsonFields() {
        return std::tuple{engine::json::Field{"Name", &Sample::Name}, engine::json::Field{"Count", &Sample::Count}};
    }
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
        writer.Write(sample.Count);
    }
    static void Read(ArchiveReader& reader, Orvanta::Core::DataManager::testing::Sample& sample) {
        reader.Read(sample.Name);
        reader.Read(sample.Count);
    }
};
