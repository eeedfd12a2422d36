#pragma once

#include <filesystem>
#include <string_view>

namespace Quintavo::Content {

// How a request path maps onto the tree's files, as a static web server maps it: the file at that path
// below the root, or the folder document of a folder.
class ServedPath {
  public:
    enum class Kind { Refused, Missing, File };
    struct Result {
        Kind kind = Kind::Missing;
        std::filesystem::path file;  // for File
    };

    // A decoded request path ("/db/..."). Refused: "..", a second leading "/", a backslash or a control
    // character, or a path leaving the root. Missing: nothing to serve, and anything outside the host folder,
    // the cross-promotion stand-in ("api/") and the host list.
    static Result Resolve(const std::filesystem::path& root, std::string_view path);
};

}  // namespace Quintavo::Content
