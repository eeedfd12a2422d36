#pragma once

#include <string_view>

namespace Client {

// The folder of the packaged window templates: each window's template is "windows/<its class name>".
inline constexpr std::string_view kWindowTemplatesFolder = "windows/";

// Makes the game's window templates known to the current App's resources, for the catalogue "WindowsConfig"
// to name them.
void RegisterWindowTemplates();

}  // namespace Client
