#include "engine/io/testing/TempFolder.h"

#include <stdlib.h>
#include <stdexcept>
#include <system_error>

namespace engine::io::testing {

TempFolder::TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quintavo-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a temporary folder from " + pattern);
    }
    _path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

std::string TempFolder::operator/(std::string_view name) const {
    return (_path / name).string();
}

}  // namespace engine::io::testing
