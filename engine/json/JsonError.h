#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace engine::json {

// JSON text that cannot be read (malformed, or a value of the wrong kind for a member) or a value that cannot
// be written. The message names the member path where it is known; Member() gives that path as keys joined
// by "." from the outermost record, and Value() the offending value's JSON text, cut short when long. Both
// are empty where unknown.
class JsonError : public std::runtime_error {
  public:
    explicit JsonError(const std::string& message) : std::runtime_error(message) {}
    JsonError(const std::string& message, std::string member, std::string value)
        : std::runtime_error(message), _member(std::move(member)), _value(std::move(value)) {}

    const std::string& Member() const { return _member; }
    const std::string& Value() const { return _value; }

    // The same error seen one record further out, where it is the value of the member under key.
    JsonError InMember(std::string_view key) const {
        std::string member(key);
        if (!_member.empty())
            member += "." + _member;
        return JsonError("member \"" + std::string(key) + "\": " + what(), std::move(member), _value);
    }
    // The same error with the offending value's text, unless it already has one.
    JsonError WithValue(std::string value) const {
        return JsonError(what(), _member, _value.empty() ? std::move(value) : _value);
    }

  private:
    std::string _member;
    std::string _value;
};

}  // namespace engine::json
