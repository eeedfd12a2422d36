/*
 * Wraps and unwraps quoted texts and writes flags and numbers as words; Unwrap undoes the string
 * ToReactString, except that an absent text comes back empty.
 */
#include "migration/extensions/TextForms.h"

namespace Client::Scripts::React::Extensions {

std::optional<std::string> StringExtensions::Unwrap(const std::optional<std::string>& text) {
    // Without the size check a lone quote, which is both front and back, would be stripped to
    // empty text.
    if (!text || text->size() < 2 || text->front() != '"' || text->back() != '"')
        return text;
    return text->substr(1, text->size() - 2);
}

std::string StringExtensions::ToReactString(const std::optional<std::string>& text) {
    return "\"" + text.value_or("") + "\"";
}

std::string BoolExtensions::ToReactString(bool value) {
    return value ? "true" : "false";
}

std::string BoolExtensions::ToReactString(std::optional<bool> value) {
    return value ? ToReactString(*value) : "null";
}

std::string IntExtensions::ToReactString(std::optional<std::int32_t> value) {
    return value ? std::to_string(*value) : "null";
}

}  // namespace Client::Scripts::React::Extensions
