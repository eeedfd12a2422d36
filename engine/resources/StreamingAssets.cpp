#include "engine/resources/StreamingAssets.h"

#include <filesystem>

#include "engine/errors/Errors.h"
#include "engine/loop/App.h"
#include "engine/resources/ResourcePath.h"

namespace engine {
namespace {

struct StreamingAssetsState {
    std::string root;
};

StreamingAssetsState& State() {
    return App::Current().Local<StreamingAssetsState>();
}

// Keeps the unreserved characters of an address and the path separator; encodes every other byte.
std::string PercentEncodePath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (unsigned char c : path) {
        bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                     c == '.' || c == '_' || c == '~' || c == '/';
        if (plain) {
            encoded += static_cast<char>(c);
        } else {
            encoded += '%';
            encoded += kHex[c >> 4];
            encoded += kHex[c & 0x0F];
        }
    }
    return encoded;
}

}  // namespace

void StreamingAssets::SetRoot(const std::string& folder) {
    std::filesystem::path root = std::filesystem::absolute(folder).lexically_normal();
    std::string text = root.string();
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
    return "file://" + PercentEncodePath(Root() + "/" + std::string(relativePath));
}

}  // namespace engine
