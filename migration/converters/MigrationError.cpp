/*
 * Keeps the four parts of a migration error and builds its message from them once, at
 * construction; In makes a new error from the stored parts when an outer caller knows the place.
 */
#include "migration/converters/MigrationError.h"

#include <utility>

namespace Client::Scripts::React {
namespace {

constexpr std::size_t LongestValue = 80;

std::string Cut(std::string value) {
    if (value.size() > LongestValue) {
        // A cut value is 83 characters long, the 80 kept and the dots; cutting it again gives the
        // same text, so In can pass a stored value through the constructor.
        value.resize(LongestValue);
        value += "...";
    }
    return value;
}

std::string Message(const std::string& document, const std::string& member, const std::string& value,
                    const std::string& reason) {
    std::string message = document.empty() ? std::string("legacy data") : document;
    if (!member.empty())
        message += ", member \"" + member + "\"";
    message += ", value " + value + ": " + reason;
    return message;
}

}  // namespace

// The base class is initialized first, so the message is built before document, member and value
// are moved into the fields.
MigrationError::MigrationError(std::string document, std::string member, std::string value,
                               const std::string& reason)
    : std::runtime_error(Message(document, member, Cut(value), reason)),
      _document(std::move(document)),
      _member(std::move(member)),
      _value(Cut(std::move(value))),
      _reason(reason) {}

MigrationError MigrationError::In(std::string_view document, std::string_view member) const {
    if (!_document.empty())
        return *this;
    std::string path(member);
    // With the member "theme" given, an inner path "levels" becomes "theme.levels"; an empty side
    // adds no dot.
    if (!_member.empty())
        path = path.empty() ? _member : path + "." + _member;
    return MigrationError(std::string(document), std::move(path), _value, _reason);
}

}  // namespace Client::Scripts::React
