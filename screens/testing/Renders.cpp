/*
 * Test helpers that read one pixel of an SDL surface and save a render target as a PNG attached to
 * the running test.
 */
#include "screens/testing/Renders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace Client::testing {

Pixel PixelAt(const SDL_Surface& surface, int x, int y) {
    // Pitch counts bytes per row, padding included, so the row offset is taken on a byte pointer.
    // The surface must hold 32-bit pixels and contain x and y.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + y * surface.pitch;
    Pixel pixel;
    Uint8 alpha;
    SDL_GetRGBA(reinterpret_cast<const Uint32*>(row)[x], surface.format, &pixel.r, &pixel.g, &pixel.b, &alpha);
    return pixel;
}

std::string SaveRender(const engine::render::RenderTarget& target, const std::string& name) {
#ifdef QUINTAVO_SCREENS_RENDERS
    const std::filesystem::path folder = QUINTAVO_SCREENS_RENDERS;
#else
    const std::filesystem::path folder = ::testing::TempDir();
#endif
    std::filesystem::create_directories(folder);
    const std::string path = (folder / (name + ".png")).string();
    target.SavePng(path);
    ::testing::Test::RecordProperty("screenshot", path);
    return path;
}

}  // namespace Client::testing
