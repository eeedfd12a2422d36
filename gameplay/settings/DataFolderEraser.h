#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <system_error>

namespace Client::Scripts::Game {

// Empties the App's data folder when the player deletes their account.
class DataFolderEraser {
  public:
    // Whether a folder may be emptied: an empty path, a file-system root and the user's home folder ($HOME)
    // never may, however they are written ("/tmp/..", a trailing separator, a link to one of them).
    static bool IsErasable(const std::string& folder);

    // Deletes every file directly in the folder, then every folder in it with all its contents; links are
    // removed, never followed. A missing folder is left alone. A folder that is not erasable is refused with
    // an error logged and nothing deleted. An entry that cannot be deleted is logged and the others are still
    // deleted. Returns whether everything in the folder is gone.
    static bool EraseContents(const std::string& folder);

    // Deletes one entry with all its contents; a failure is reported in the error code.
    using Remover = std::function<void(const std::filesystem::path&, std::error_code&)>;
    // The same with the deletion of each entry given, so that a failing one can be tried.
    static bool EraseContents(const std::string& folder, const Remover& remove);
};

}  // namespace Client::Scripts::Game
