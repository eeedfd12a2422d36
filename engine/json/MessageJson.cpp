/*
 * Copies values between JSON documents and Protocol Buffers messages through descriptors and
 * reflection, so it works for message types it does not know by name. Reading runs from
 * ReadMessage, which pairs keys with fields, through ReadField, which settles null and lists, to
 * ReadValue, which returns to ReadMessage for a nested message. WriteMessage and WriteValue
 * recurse the same way in the other direction. Fields are set in place as they are read, so an
 * error leaves the earlier ones already set.
 */
#include "engine/json/MessageJson.h"

#include <google/protobuf/descriptor.h>
#include <google/protobuf/reflection.h>

#include <array>
#include <cstdint>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "engine/json/Scalars.h"

namespace engine::json {

namespace pb = google::protobuf;

// Drops underscores and capitalizes the letter after the start, an underscore or a digit:
// "item_2d_x" becomes "Item2DX". Capitals already in the name stay.
std::string PropertyName(std::string_view fieldName) {
    std::string name;
    bool capital = true;
    for (char c : fieldName) {
        if (c == '_') {
            capital = true;
            continue;
        }
        name += capital && c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
        // A digit keeps the flag set for the next character, and any other written character
        // clears it.
        capital = c >= '0' && c <= '9';
    }
    return name;
}

namespace {

// Tries the declared name exactly, then each value in declaration order ignoring letter case, in
// both its property form and its declared form. For a value FOO_BAR, "FooBar" matches the property
// form "FOOBAR" and "foo_bar" the declared one.
int ReadEnumNumber(const Document& in, const pb::EnumDescriptor& type) {
    if (in.is_string()) {
        const std::string& text = in.get_ref<const std::string&>();
        if (const auto* value = type.FindValueByName(text))
            return value->number();
        for (int i = 0; i < type.value_count(); ++i)
            if (detail::EqualsIgnoringAsciiCase(PropertyName(type.value(i)->name()), text) ||
                detail::EqualsIgnoringAsciiCase(type.value(i)->name(), text))
                return type.value(i)->number();
    }
    // Text that matched no name also ends here, so "3" is read as the number 3 and an unknown name
    // throws.
    return ReadInteger<std::int32_t>(in);
}

// One value of a field: the field's only value, or one more of a repeated field.
void ReadValue(const Document& in, pb::Message& message, const pb::FieldDescriptor& field) {
    const pb::Reflection& reflection = *message.GetReflection();
    const bool repeated = field.is_repeated();
    // Reflection accessors are typed, and calling one that does not fit the field is a fatal error
    // in the library, hence one case per C++ type. Scalar cases convert the value first and touch
    // the message afterwards, so a refused value does not alter the field.
    switch (field.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32: {
            const auto value = ReadInteger<std::int32_t>(in);
            repeated ? reflection.AddInt32(&message, &field, value)
                     : reflection.SetInt32(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_INT64: {
            const auto value = ReadInteger<std::int64_t>(in);
            repeated ? reflection.AddInt64(&message, &field, value)
                     : reflection.SetInt64(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_UINT32: {
            const auto value = ReadInteger<std::uint32_t>(in);
            repeated ? reflection.AddUInt32(&message, &field, value)
                     : reflection.SetUInt32(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_UINT64: {
            const auto value = ReadInteger<std::uint64_t>(in);
            repeated ? reflection.AddUInt64(&message, &field, value)
                     : reflection.SetUInt64(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_DOUBLE: {
            const double value = ReadFloating(in);
            repeated ? reflection.AddDouble(&message, &field, value)
                     : reflection.SetDouble(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_FLOAT: {
            const auto value = static_cast<float>(ReadFloating(in));
            repeated ? reflection.AddFloat(&message, &field, value)
                     : reflection.SetFloat(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_BOOL: {
            const bool value = ReadBoolean(in);
            repeated ? reflection.AddBool(&message, &field, value)
                     : reflection.SetBool(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_STRING: {
            // Fields declared as bytes share this C++ type, so their content is the string's own
            // bytes, with no base64 decoding.
            std::string value = ReadText(in);
            repeated ? reflection.AddString(&message, &field, std::move(value))
                     : reflection.SetString(&message, &field, std::move(value));
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_ENUM: {
            const int value = ReadEnumNumber(in, *field.enum_type());
            repeated ? reflection.AddEnumValue(&message, &field, value)
                     : reflection.SetEnumValue(&message, &field, value);
            break;
        }
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            // A singular message is read into its present content, so nested fields whose keys are
            // missing keep their values. A list element starts out empty.
            ReadMessage(in, repeated ? *reflection.AddMessage(&message, &field)
                                     : *reflection.MutableMessage(&message, &field));
            break;
    }
}

void ReadField(const Document& in, pb::Message& message, const pb::FieldDescriptor& field) {
    const pb::Reflection& reflection = *message.GetReflection();
    // Tested before the array check, so null empties a repeated field too. A null inside an array
    // is not covered: it goes to ReadValue, which throws.
    if (in.is_null()) {
        reflection.ClearField(&message, &field);
        return;
    }
    if (!field.is_repeated()) {
        ReadValue(in, message, field);
        return;
    }
    if (!in.is_array())
        throw JsonError(std::string("expected an array, found ") + in.type_name());
    // ReadValue appends, so the old elements have to go first: [1,2] read over [9] gives [1,2],
    // and [] leaves an empty list. Clearing after the kind check keeps the list when the value is
    // no array.
    reflection.ClearField(&message, &field);
    for (const Document& item : in)
        ReadValue(item, message, field);
}

// A negative index asks for the value of a singular field. Otherwise it must lie below the field's
// size, as the loop in WriteMessage ensures.
Document WriteValue(const pb::Message& message, const pb::FieldDescriptor& field, int index) {
    const pb::Reflection& reflection = *message.GetReflection();
    const bool repeated = index >= 0;
    switch (field.cpp_type()) {
        case pb::FieldDescriptor::CPPTYPE_INT32:
            return repeated ? reflection.GetRepeatedInt32(message, &field, index)
                            : reflection.GetInt32(message, &field);
        case pb::FieldDescriptor::CPPTYPE_INT64:
            return repeated ? reflection.GetRepeatedInt64(message, &field, index)
                            : reflection.GetInt64(message, &field);
        case pb::FieldDescriptor::CPPTYPE_UINT32:
            return repeated ? reflection.GetRepeatedUInt32(message, &field, index)
                            : reflection.GetUInt32(message, &field);
        case pb::FieldDescriptor::CPPTYPE_UINT64:
            return repeated ? reflection.GetRepeatedUInt64(message, &field, index)
                            : reflection.GetUInt64(message, &field);
        case pb::FieldDescriptor::CPPTYPE_DOUBLE:
            return repeated ? reflection.GetRepeatedDouble(message, &field, index)
                            : reflection.GetDouble(message, &field);
        case pb::FieldDescriptor::CPPTYPE_FLOAT:
            return repeated ? reflection.GetRepeatedFloat(message, &field, index)
                            : reflection.GetFloat(message, &field);
        case pb::FieldDescriptor::CPPTYPE_BOOL:
            return repeated ? reflection.GetRepeatedBool(message, &field, index)
                            : reflection.GetBool(message, &field);
        case pb::FieldDescriptor::CPPTYPE_STRING:
            return repeated ? reflection.GetRepeatedString(message, &field, index)
                            : reflection.GetString(message, &field);
        case pb::FieldDescriptor::CPPTYPE_ENUM:
            // Written as the number, not the name; ReadEnumNumber accepts either.
            return repeated ? reflection.GetRepeatedEnumValue(message, &field, index)
                            : reflection.GetEnumValue(message, &field);
        case pb::FieldDescriptor::CPPTYPE_MESSAGE:
            if (repeated)
                return WriteMessage(reflection.GetRepeatedMessage(message, &field, index));
            // For an unset field GetMessage returns the default instance. Without the HasField
            // test it would be written as an object of defaults, and a message type that contains
            // itself would recurse without end.
            return reflection.HasField(message, &field) ? WriteMessage(reflection.GetMessage(message, &field))
                                                        : Document(nullptr);
    }
    return nullptr;
}

}  // namespace

void ReadMessage(const Document& in, pb::Message& message) {
    if (!in.is_object())
        throw JsonError(std::string("expected an object, found ") + in.type_name(), "",
                        detail::ValueText(in));
    const pb::Descriptor& type = *message.GetDescriptor();
    // The names are gathered for the whole type up front because FindMember needs all of them to
    // tell which keys already belong to another field.
    std::vector<std::string> names;
    for (int i = 0; i < type.field_count(); ++i)
        names.push_back(PropertyName(type.field(i)->name()));
    // These views point into the strings of names, so they are made after the last push_back; a
    // growing vector would move the strings.
    const std::vector<std::string_view> claimed(names.begin(), names.end());
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& field = *type.field(i);
        // Skipped only here, after its name was collected, so a map field's key still counts as
        // claimed.
        if (field.is_map())
            continue;
        auto found = FindMember(in, names[i], claimed);
        if (found == in.end())
            continue;
        try {
            ReadField(*found, message, field);
        } catch (const JsonError& error) {
            // Nested messages pass through this handler once per level, so member names are added
            // from the innermost outwards.
            throw error.WithValue(detail::ValueText(*found)).InMember(names[i]);
        }
    }
}

Document WriteMessage(const pb::Message& message) {
    // Starts as an object, so a message without fields gives {} and not null.
    Document out = Document::object();
    const pb::Descriptor& type = *message.GetDescriptor();
    for (int i = 0; i < type.field_count(); ++i) {
        const pb::FieldDescriptor& field = *type.field(i);
        if (field.is_map())
            continue;
        // Inserts the key at once, which fixes the output order. The reference is used up before
        // the next round inserts another key, since an insertion may move the stored values.
        Document& value = out[PropertyName(field.name())];
        if (!field.is_repeated()) {
            value = WriteValue(message, field, -1);
            continue;
        }
        // Set before the loop so that an empty list is written as [] and not null.
        value = Document::array();
        const int count = message.GetReflection()->FieldSize(message, &field);
        for (int index = 0; index < count; ++index)
            value.push_back(WriteValue(message, field, index));
    }
    return out;
}

}  // namespace engine::json
