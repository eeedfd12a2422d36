#pragma once

#include <google/protobuf/message.h>

#include <cstdint>
#include <string>
#include <vector>

// Helpers for tests of the schema files: filling messages through reflection, serializing deterministically,
// reading top-level tags and building wire bytes by hand.
namespace model::testing {

// Sets every field of the message to a value that is written on the wire: numbers to the field number, flags
// to true, strings to "s<number>", enums to their last value, one element per repeated field and map, and
// sub-messages filled down to the given depth (present but empty below it).
void FillEveryField(google::protobuf::Message& message, int depth = 2);

// Serializes with map entries in key order, so two equal messages give equal bytes.
std::string SerializeDeterministic(const google::protobuf::Message& message);

// The tags (field number << 3 | wire type) of the top-level fields, in the order the bytes hold them.
std::vector<uint32_t> TopLevelTags(const std::string& bytes);

// Lower-case hexadecimal, bytes separated by spaces: "08 96 01".
std::string Hex(const std::string& bytes);

// Builds wire bytes field by field.
class Wire {
  public:
    Wire& Varint(int field, uint64_t value);
    Wire& Fixed32(int field, uint32_t value);
    Wire& Bytes(int field, const std::string& value);
    Wire& Message(int field, const Wire& nested) { return Bytes(field, nested.Str()); }
    const std::string& Str() const { return _bytes; }

  private:
    void Tag(int field, int wireType);
    void RawVarint(uint64_t value);
    std::string _bytes;
};

// Parses the bytes into a new message of type T; a parse failure fails the calling test.
template <class T>
T Parse(const std::string& bytes);

void ExpectParsed(bool parsed, const std::string& typeName, const std::string& bytes);

template <class T>
T Parse(const std::string& bytes) {
    T message;
    ExpectParsed(message.ParseFromString(bytes), message.GetTypeName(), bytes);
    return message;
}

}  // namespace model::testing
