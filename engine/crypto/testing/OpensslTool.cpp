/*
 * Runs openssl through the shell, handing over pass phrase, input and output as three files whose
 * names are the same for each call.
 */
#include "engine/crypto/testing/OpensslTool.h"

#include <cstdlib>

#include "engine/io/Files.h"

namespace engine::testing {

// The shell's "command -v" exits with 0 only when it finds the program.
bool OpensslTool::IsInstalled() {
    return std::system("command -v openssl >/dev/null 2>&1") == 0;
}

std::optional<std::string> OpensslTool::Enc(std::string_view arguments, std::string_view passphrase,
                                            std::string_view input) {
    io::WriteAllText(_folder / "pass", passphrase);
    io::WriteAllText(_folder / "in", input);
    // The paths are quoted for the shell, while the arguments are not, so that it splits them into
    // separate options.
    const std::string command = "openssl enc " + std::string(arguments) + " -pass 'file:" + _folder / "pass" +
                                "' -in '" + _folder / "in" + "' -out '" + _folder / "out" + "' 2>/dev/null";
    if (std::system(command.c_str()) != 0)
        return std::nullopt;
    return io::ReadAllText(_folder / "out");
}

}  // namespace engine::testing
