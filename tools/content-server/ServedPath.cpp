/*
 * Decides which file, if any, a request path may reach. The text of the path is checked first,
 * then its top folder, and only then is the disk consulted, with links resolved. It keeps no
 * state, so each call sees the tree as it is at that moment.
 */
#include "tools/content-server/ServedPath.h"

#include <algorithm>
#include <string>
#include <vector>

#include "tools/content/ContentPaths.h"

namespace Quintavo::Content {

namespace fs = std::filesystem;

namespace {

std::vector<std::string_view> Split(std::string_view path) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // The "<=" keeps a trailing empty part: "db/" gives "db" and "". Even an empty path gives one
    // part, so parts[0] exists.
    while (start <= path.size()) {
        size_t slash = path.find('/', start);
        if (slash == std::string_view::npos)
            slash = path.size();
        parts.push_back(path.substr(start, slash - start));
        start = slash + 1;
    }
    return parts;
}

bool IsInside(const fs::path& root, const fs::path& file) {
    std::error_code failure;
    fs::path canonicalRoot = fs::weakly_canonical(root, failure);
    fs::path canonicalFile = fs::weakly_canonical(file, failure);
    if (failure)
        return false;
    // Compared part by part, so "/tmp/tree2" does not count as inside "/tmp/tree" as it would with
    // a text prefix.
    auto [rootEnd, fileAt] = std::mismatch(canonicalRoot.begin(), canonicalRoot.end(), canonicalFile.begin(),
                                           canonicalFile.end());
    return rootEnd == canonicalRoot.end();
}

}  // namespace

ServedPath::Result ServedPath::Resolve(const fs::path& root, std::string_view path) {
    if (path.empty() || path[0] != '/')
        return {Kind::Refused, {}};
    path.remove_prefix(1);
    if (path.empty() || path[0] == '/' || path.find('\\') != std::string_view::npos)
        return {Kind::Refused, {}};
    // Without the cast, bytes above 0x7F would be negative where char is signed and pass for
    // control characters.
    if (std::any_of(path.begin(), path.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7F; }))
        return {Kind::Refused, {}};
    std::vector<std::string_view> parts = Split(path);
    // Whole parts only, so a name such as "a..b" is allowed.
    if (std::any_of(parts.begin(), parts.end(), [](std::string_view part) { return part == ".." || part == "."; }))
        return {Kind::Refused, {}};

    std::string relative(path);
    if (parts[0] != ContentPaths::Host && parts[0] != ContentPaths::CrossPromoApi &&
        relative != ContentPaths::ServersList)
        return {Kind::Missing, {}};
    fs::path file = root / relative;
    if (fs::is_directory(file))
        file /= ContentPaths::FolderDocument;
    // Comes before the test for a regular file, so a path that leads outside is refused whether or
    // not its target exists.
    if (!IsInside(root, file))
        return {Kind::Refused, {}};
    if (!fs::is_regular_file(file))
        return {Kind::Missing, {}};
    return {Kind::File, file};
}

}  // namespace Quintavo::Content
