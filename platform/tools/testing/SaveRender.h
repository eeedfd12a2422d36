#pragma once

#include <string>

namespace Orvanta::Tools::testing {

// Runs one frame of the current App, draws its canvases off-screen at the size and saves the picture as a PNG
// (the file's folder is made when missing), for a person to look at.
void SaveRender(int width, int height, const std::string& path);

}  // namespace Orvanta::Tools::testing
