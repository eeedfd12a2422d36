#pragma once

#include <string_view>

namespace engine::detail {

// Whether a path given relative to a folder stays inside it: not absolute, and no ".." part. Paths of
// packaged and streaming assets may come from content, so nothing outside the folders is reached through
// them.
bool StaysInsideFolder(std::string_view relativePath);

}  // namespace engine::detail
