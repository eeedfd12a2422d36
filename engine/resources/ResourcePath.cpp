/*
 * Checks a relative path part by part as plain text, without touching the disk, so "a/../b" is
 * refused though it would resolve inside the folder.
 */
#include "engine/resources/ResourcePath.h"

namespace engine::detail {

bool StaysInsideFolder(std::string_view relativePath) {
    if (relativePath.starts_with('/') || relativePath.find('\0') != std::string_view::npos)
        return false;
    while (!relativePath.empty()) {
        size_t end = relativePath.find('/');
        if (relativePath.substr(0, end) == "..")
            return false;
        relativePath = end == std::string_view::npos ? std::string_view() : relativePath.substr(end + 1);
    }
    return true;
}

}  // namespace engine::detail
