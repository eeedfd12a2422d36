/*
 * Supports protobuf tests from two sides. FillEveryField walks a message's descriptor and writes
 * predictable values through reflection, leaving plain fields to SetScalar and recursing into
 * sub-messages; SerializeDeterministic turns the result into repeatable bytes. Wire builds bytes
 * by hand without a schema, with its public methods writing a tag first and then the payload.
 * TopLevelTags and Hex make bytes comparable and readable, and ExpectParsed uses Hex to report
 * input that did not parse.
 */
#include "model/testing/ProtoTesting.h"

#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/wire_format_lite.h>

#include <cstdio>

namespace model::testing {

namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::Message;
using google::protobuf::Reflection;

// Sets a singular field or appends one element to a repeated one. Field numbers start at 1, so a
// number used as the value is never the zero that a field without presence would leave off the
// wire.
void SetScalar(Message& message, const FieldDescriptor& field) {
    const Reflection& reflection = *message.GetReflection();
    const int number = field.number();
    const bool repeated = field.is_repeated();
    switch (field.cpp_type()) {
        case FieldDescriptor::CPPTYPE_INT32:
            repeated ? reflection.AddInt32(&message, &field, number)
                     : reflection.SetInt32(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_INT64:
            repeated ? reflection.AddInt64(&message, &field, number)
                     : reflection.SetInt64(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_UINT32:
            repeated ? reflection.AddUInt32(&message, &field, number)
                     : reflection.SetUInt32(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_UINT64:
            repeated ? reflection.AddUInt64(&message, &field, number)
                     : reflection.SetUInt64(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_DOUBLE:
            repeated ? reflection.AddDouble(&message, &field, number)
                     : reflection.SetDouble(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_FLOAT:
            repeated ? reflection.AddFloat(&message, &field, number)
                     : reflection.SetFloat(&message, &field, number);
            break;
        case FieldDescriptor::CPPTYPE_BOOL:
            repeated ? reflection.AddBool(&message, &field, true)
                     : reflection.SetBool(&message, &field, true);
            break;
        case FieldDescriptor::CPPTYPE_ENUM: {
            // The first value of a proto3 enum is zero, its default, so the last declared one is
            // taken instead.
            const auto* last = field.enum_type()->value(field.enum_type()->value_count() - 1);
            repeated ? reflection.AddEnum(&message, &field, last)
                     : reflection.SetEnum(&message, &field, last);
            break;
        }
        case FieldDescriptor::CPPTYPE_STRING: {
            const std::string text = "s" + std::to_string(number);
            repeated ? reflection.AddString(&message, &field, text)
                     : reflection.SetString(&message, &field, text);
            break;
        }
        case FieldDescriptor::CPPTYPE_MESSAGE:
            // FillEveryField handles sub-messages itself and does not call this function for them.
            break;
    }
}

}  // namespace

void FillEveryField(Message& message, int depth) {
    const auto& descriptor = *message.GetDescriptor();
    const Reflection& reflection = *message.GetReflection();
    // Timestamps get fixed values at any depth; the general rule would set seconds to 1 and nanos
    // to 2, their field numbers.
    if (descriptor.full_name() == "google.protobuf.Timestamp") {
        reflection.SetInt64(&message, descriptor.FindFieldByName("seconds"), 1700000000);
        reflection.SetInt32(&message, descriptor.FindFieldByName("nanos"), 5000);
        return;
    }
    // Members of a oneof displace each other as they are set, so the last one in declaration order
    // remains.
    for (int i = 0; i < descriptor.field_count(); ++i) {
        const FieldDescriptor& field = *descriptor.field(i);
        if (field.cpp_type() != FieldDescriptor::CPPTYPE_MESSAGE) {
            SetScalar(message, field);
            continue;
        }
        // Asking for the mutable or added message already makes it present, so at depth 0 it is
        // still written, with no content.
        Message* nested = field.is_repeated() ? reflection.AddMessage(&message, &field)
                                              : reflection.MutableMessage(&message, &field);
        // A map entry always gets its key and value, as a map writer gives them.
        if (depth > 0 || field.is_map()) {
            // An entry does not use up a level: a map from int32 to string gets key 1 and value
            // "s2" even at depth 0. Other nesting lowers the depth, which ends the recursion for
            // types that contain themselves.
            FillEveryField(*nested, field.is_map() ? depth : depth - 1);
        }
    }
}

std::string SerializeDeterministic(const Message& message) {
    std::string bytes;
    {
        google::protobuf::io::StringOutputStream stream(&bytes);
        google::protobuf::io::CodedOutputStream output(&stream);
        output.SetSerializationDeterministic(true);
        message.SerializeToCodedStream(&output);
    }
    return bytes;
}

std::vector<uint32_t> TopLevelTags(const std::string& bytes) {
    using google::protobuf::internal::WireFormatLite;
    google::protobuf::io::CodedInputStream input(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                 static_cast<int>(bytes.size()));
    std::vector<uint32_t> tags;
    // ReadTag gives 0 at the end of the input. SkipField then steps over the whole value, so tags
    // inside a nested message are not listed: 08 96 01 yields the single tag 8.
    while (const uint32_t tag = input.ReadTag()) {
        tags.push_back(tag);
        if (!WireFormatLite::SkipField(&input, tag)) {
            ADD_FAILURE() << "malformed field after tag " << tag;
            break;
        }
    }
    return tags;
}

std::string Hex(const std::string& bytes) {
    std::string text;
    // Room for two digits and the terminating zero that snprintf writes.
    char buffer[4];
    // The unsigned type matters: a negative char would be widened with its sign and print as
    // ffffff96 instead of 96.
    for (unsigned char byte : bytes) {
        std::snprintf(buffer, sizeof buffer, "%02x", byte);
        if (!text.empty()) {
            text += ' ';
        }
        text += buffer;
    }
    return text;
}

void Wire::Tag(int field, int wireType) {
    // The shift binds tighter than the OR: field 2 with wire type 2 gives 16 | 2 = 18, the byte 12
    // in hexadecimal.
    RawVarint(static_cast<uint64_t>(field) << 3 | wireType);
}

// Writes seven bits at a time, lowest first, with the high bit set on every byte but the last. For
// 150 the loop writes 0x96 and leaves 1, which follows as 0x01; zero skips the loop and gives one
// 00 byte.
void Wire::RawVarint(uint64_t value) {
    while (value >= 0x80) {
        _bytes += static_cast<char>((value & 0x7f) | 0x80);
        value >>= 7;
    }
    _bytes += static_cast<char>(value);
}

Wire& Wire::Varint(int field, uint64_t value) {
    Tag(field, 0);
    RawVarint(value);
    return *this;
}

Wire& Wire::Fixed32(int field, uint32_t value) {
    Tag(field, 5);
    for (int i = 0; i < 4; ++i) {
        // Lowest byte first, whatever the machine's byte order: 0x01020304 is written as 04 03 02
        // 01.
        _bytes += static_cast<char>(value >> (8 * i) & 0xff);
    }
    return *this;
}

// The length goes before the content, so field 2 with "hi" gives 12 02 68 69. Nested messages have
// the same layout, which is why Message can pass its bytes here.
Wire& Wire::Bytes(int field, const std::string& value) {
    Tag(field, 2);
    RawVarint(value.size());
    _bytes += value;
    return *this;
}

// Reports a failure without stopping the test, so Parse still returns its message. Being an
// ordinary function, it keeps gtest out of the header that holds the Parse template.
void ExpectParsed(bool parsed, const std::string& typeName, const std::string& bytes) {
    EXPECT_TRUE(parsed) << "could not parse " << typeName << " from " << Hex(bytes);
}

}  // namespace model::testing
