#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine::platform {

// Font files installed on the machine (fontconfig), absolute paths in a stable, sorted order.
std::vector<std::string> ListFontFiles();

// Replaces the machine's list (tests); an empty function restores it. FindFontFile then only answers files
// the replacement lists.
void SetFontFileList(std::function<std::vector<std::string>()> list);

// The file of an installed family and style ("Regular", "Medium", "Bold", "Black"...), or none. A style name
// fontconfig knows as a weight matches the upright, normal-width face of that weight (DejaVu's "Book" is its
// Regular); any other style name must match the face's own style name.
std::optional<std::string> FindFontFile(const std::string& family, const std::string& style = "Regular");

}  // namespace engine::platform
