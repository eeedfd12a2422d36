/*
 * Collects fields and joins them into one escaped text.
 */
#include "engine/net/WebForm.h"

#include "engine/net/UrlEscape.h"

namespace engine::net {

void WebForm::AddField(std::string name, std::string value) {
    _fields.emplace_back(std::move(name), std::move(value));
}

std::string WebForm::Encode() const {
    std::string encoded;
    for (const auto& [name, value] : _fields) {
        // Even an empty name and value add "=", so a later pair still gets its "&".
        if (!encoded.empty())
            encoded += '&';
        encoded += EscapeUrl(name);
        encoded += '=';
        encoded += EscapeUrl(value);
    }
    return encoded;
}

}  // namespace engine::net
