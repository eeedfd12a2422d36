#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/io/testing/TempFolder.h"

namespace engine::testing {

// Runs the installed `openssl enc` tool over files in a folder of its own, the pass phrase read from a file
// (so it never appears on a command line). For tests that check a format against the tool.
class OpensslTool {
  public:
    static bool IsInstalled();

    // The tool's output for `input`, or nothing when the tool fails.
    std::optional<std::string> Enc(std::string_view arguments, std::string_view passphrase,
                                   std::string_view input);

  private:
    io::testing::TempFolder _folder;
};

}  // namespace engine::testing
