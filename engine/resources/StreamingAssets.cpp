#include "engine/resources/StreamingAssets.h"

#include <filesystem>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/net/UrlEscape.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

struct StreamingAssetsState {
    std::string root;
};

StreamingAssetsState& State() {
    return App::Current().Local<StreamingAssetsState>();
}

// Percent-encodes each part of a path, keeping the separators.
std::string EncodePath(std::string_view path) {
    std::string encoded;
    size_t start = 0;
    while (true) {
        size_t slash = path.find('/', start);
        // For the last part slash is npos, and substr cuts the oversized length at the end of the
        // text.
        encoded += net::EscapeUrlPercent(path.substr(start, slash - start));
        if (slash == std::string_view::npos)
            return encoded;
        encoded += '/';
        start = slash + 1;
    }
}

}  // namespace

void StreamingAssets::SetRoot(const std::string& folder) {
    std::filesystem::path root = std::filesystem::absolute(folder).lexically_normal();
    std::string text = root.string();
    // Normalising keeps a trailing slash; the size check leaves the root "/" intact.
    while (text.size() > 1 && text.ends_with('/'))
        text.pop_back();
    State().root = std::move(text);
}

const std::string& StreamingAssets::Root() {
    const std::string& root = State().root;
    if (root.empty())
        throw InvalidOperationError("The streaming-assets folder is not set.");
    return root;
}

std::string StreamingAssets::FileUrl(std::string_view relativePath) {
    if (!detail::StaysInsideFolder(relativePath))
        throw ArgumentError("StreamingAssets: the path \"" + std::string(relativePath) +
                            "\" leaves the folder.");
    // Root and relative path are encoded together, so a space in the folder's own name becomes %20
    // too.
    return "file://" + EncodePath(Root() + "/" + std::string(relativePath));
}

}  // namespace engine
