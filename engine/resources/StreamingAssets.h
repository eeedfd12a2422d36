#pragma once

#include <string>
#include <string_view>

namespace engine {

// The streaming-assets folder: files the game ships to be read by address (a file:// address that the web
// requests accept), not through the packaged resources. The program sets the folder; its state lives in the
// current App.
class StreamingAssets {
  public:
    // Kept as an absolute path without a trailing separator.
    static void SetRoot(const std::string& folder);
    // The folder; throws InvalidOperationError when it is not set.
    static const std::string& Root();
    // The file:// address of a file given relative to the folder ("embedded/tutorials/tutorial_en"), with
    // every byte that an address cannot hold percent-encoded. Throws ArgumentError for a path that leaves the
    // folder.
    static std::string FileUrl(std::string_view relativePath);
};

}  // namespace engine
