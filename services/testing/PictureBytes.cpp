/*
 * Paints a surface in one colour, has SDL_image write it to a temporary file and returns that
 * file's bytes.
 */
#include "services/testing/PictureBytes.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/io/Files.h"
#include "engine/io/testing/TempFolder.h"
#include "engine/render/Sdl.h"

namespace Client::testing {

engine::io::Bytes PictureBytes(int width, int height, PictureFormat format, std::uint32_t rgb) {
    engine::render::SurfacePtr pixels(
        SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // Splits the colour into its channels: 0x3080c0 gives red 0x30, green 0x80 and blue 0xc0.
    // Alpha is full.
    SDL_FillRect(pixels.get(), nullptr,
                 SDL_MapRGBA(pixels->format, rgb >> 16, (rgb >> 8) & 0xff, rgb & 0xff, 255));
    // Must stay in scope until the file has been read back.
    engine::io::testing::TempFolder folder;
    std::string path = folder / "picture";
    int failed = format == PictureFormat::Png ? IMG_SavePNG(pixels.get(), path.c_str())
                                              : IMG_SaveJPG(pixels.get(), path.c_str(), 90);
    // Both save functions return 0 on success.
    if (failed != 0)
        throw std::runtime_error(std::string("The test picture cannot be encoded: ") + IMG_GetError());
    return engine::io::ReadAllBytes(path);
}

}  // namespace Client::testing
