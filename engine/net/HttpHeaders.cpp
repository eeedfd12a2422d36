/*
 * Keeps fields in a plain list and finds them by a linear search, so repeated names are all
 * stored.
 */
#include "engine/net/HttpHeaders.h"

#include <algorithm>

namespace engine::net {

// The sizes are compared first because std::equal reads as many characters of b as a has. Bytes
// outside A to Z must match exactly.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return lower(x) == lower(y); });
}

void HttpHeaders::Add(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> HttpHeaders::Find(std::string_view name) const {
    for (const auto& [fieldName, value] : _fields)
        if (EqualsIgnoringAsciiCase(fieldName, name))
            return value;
    return std::nullopt;
}

}  // namespace engine::net
