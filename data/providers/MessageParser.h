#pragma once

#include <google/protobuf/message_lite.h>

#include <concepts>
#include <istream>
#include <stdexcept>
#include <string>

#include "data/providers/LoadedValue.h"

namespace Orvanta::Core::DataManager::Provider {

template <class T>
concept ProtobufMessage = std::derived_from<T, google::protobuf::MessageLite>;

// Encoded content that does not hold a message of the parser's type.
class MessageParseError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// The parser of one message type: a factory for an empty message, which is then filled from encoded content.
// A parser made with a null factory is absent, as a missing parser is.
template <ProtobufMessage T>
class MessageParser {
  public:
    using Factory = T (*)();

    MessageParser() : _factory(&MakeEmpty) {}
    explicit MessageParser(Factory factory) : _factory(factory) {}

    explicit operator bool() const { return _factory != nullptr; }

    // One message from the whole content of the stream; throws MessageParseError when it does not hold one.
    T ParseFrom(std::istream& in) const {
        if (!_factory)
            throw MessageParseError("No message parser for " + T().GetTypeName());
        T message = _factory();
        if (!message.ParseFromIstream(&in))
            throw MessageParseError("The content is not a valid " + message.GetTypeName());
        return message;
    }

    // One message from the whole encoding; throws MessageParseError when it does not hold one.
    T ParseFrom(std::string_view bytes) const {
        if (!_factory)
            throw MessageParseError("No message parser for " + T().GetTypeName());
        T message = _factory();
        if (!message.ParseFromArray(bytes.data(), static_cast<int>(bytes.size())))
            throw MessageParseError("The content is not a valid " + message.GetTypeName());
        return message;
    }

    MessageDecoder Decoder() const {
        return [parser = *this](std::string_view bytes) { return MakeLoadedValue(parser.ParseFrom(bytes)); };
    }

  private:
    static T MakeEmpty() { return T(); }

    Factory _factory;
};

}  // namespace Orvanta::Core::DataManager::Provider
