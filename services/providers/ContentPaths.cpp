/*
 * Joins path parts and handles keys that come from outside: PathSegment rewrites a key so that it
 * stays one segment, while IsPlainFolderName changes nothing and just accepts or refuses.
 */
#include "services/providers/ContentPaths.h"

#include <algorithm>

#include "engine/net/UrlEscape.h"

namespace Client::DataManger::AppDataProvider {

std::string JoinPath(std::initializer_list<std::string_view> parts) {
    std::string path;
    for (std::string_view part : parts) {
        if (part.empty())
            continue;
        if (!path.empty())
            path += '/';
        path += part;
    }
    return path;
}

std::string PathSegment(std::string_view key) {
    // "." and ".." would still be dot segments, which address resolution removes with what stands before.
    if (key == ".")
        return "%2E";
    if (key == "..")
        return "%2E%2E";
    return engine::net::EscapeUrlPercent(key);
}

bool IsPlainFolderName(std::string_view key) {
    if (key == "." || key == "..")
        return false;
    // The cast matters where char is signed: bytes from 0x80 up would be negative, count as below
    // 0x20 and get UTF-8 names refused.
    return std::ranges::none_of(key, [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F;
    });
}

}  // namespace Client::DataManger::AppDataProvider
