#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Quintavo::Content {

// The compiled theme sequence of each group: the main themes in order, and the looped ones by prior.
class ThemeSequences {
  public:
    struct Looped {
        std::int32_t prior = 0;
        std::int64_t key = 0;
    };
    struct Group {
        std::vector<std::int64_t> main;
        std::vector<Looped> looped;  // by prior
    };

    // Reads the compiled sequences file; none when it is missing. Throws std::runtime_error when it is damaged.
    static ThemeSequences Load(const std::filesystem::path& file);

    // The theme that follows a player's position: main theme number index while the group has one, then the
    // looped theme after the one whose prior is loopIndex (-1: none yet), from the first again after the last.
    std::optional<std::int64_t> NextTheme(std::string_view group, std::int32_t index, std::int32_t loopIndex) const;

    std::map<std::string, Group, std::less<>> groups;
};

// How a request path maps onto the tree's files.
class ServedPath {
  public:
    enum class Kind { Refused, Missing, File };
    struct Result {
        Kind kind = Kind::Missing;
        std::filesystem::path file;  // for File
    };

    // A decoded request path ("/db/..."). Refused: "..", a second leading "/", a backslash or a control
    // character, or a path leaving the root. Missing: nothing to serve (the server's own files included).
    static Result Resolve(const std::filesystem::path& root, const ThemeSequences& sequences, std::string_view path);
};

}  // namespace Quintavo::Content
