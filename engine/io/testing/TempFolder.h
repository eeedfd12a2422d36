#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine::io::testing {

// A fresh, empty folder under the system's temporary folder, deleted with everything in it when the object
// goes away. For tests.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    // The path of a name inside the folder, as text.
    std::string operator/(std::string_view name) const;

  private:
    std::filesystem::path _path;
};

}  // namespace engine::io::testing
