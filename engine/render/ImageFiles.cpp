/*
 * Turns a picture's name or encoded bytes into its size or an RGBA surface. A name first becomes a
 * path, whose extension then picks the route: SvgDocument for .svg, SDL_image for the rest.
 * Bitmaps from disk and from memory end in the same conversion to RGBA.
 */
#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/io/Files.h"
#include "engine/io/IoError.h"
#include "engine/render/SvgDocument.h"
#include "engine/render/SvgSize.h"
#include "engine/resources/Resources.h"
#include "engine/tasks/MainThreadQueue.h"

namespace engine::render::ImageFiles {
namespace {

SurfacePtr RasteriseSvg(const std::string& path, float scale, std::string& error) {
    std::unique_ptr<SvgDocument> svg = SvgDocument::Open(path, error);
    if (!svg)
        return nullptr;
    // Rounding up keeps a partly covered last pixel, and the minimum of 1 avoids an empty surface:
    // 10.2 units at scale 1.5 make 15.3, so 16 pixels.
    const int width = std::max(1, static_cast<int>(std::ceil(svg->Size().x * scale)));
    const int height = std::max(1, static_cast<int>(std::ceil(svg->Size().y * scale)));
    return svg->Rasterise({0, 0, 1, 1}, width, height, error);
}

}  // namespace

// Goes by the extension alone, in either case ("Panel.SVG" counts); the file is not opened.
bool IsSvg(const std::string& name) {
    std::string extension = std::filesystem::path(name).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".svg";
}

std::string PathOf(const std::string& name) {
    std::filesystem::path path(name);
    if (path.is_absolute())
        return name;
    return (std::filesystem::path(Resources::Root()) / path).string();
}

std::optional<Vector2> NaturalSize(const std::string& name) {
    std::string path = PathOf(name);
    if (IsSvg(path)) {
        // Most art states its size plainly; parsing the whole picture is for the rest.
        try {
            // A file that is read but yields no size here falls through to the full parse below.
            if (std::optional<Vector2> size = ReadSvgSize(io::ReadAllText(path)))
                return size;
        } catch (const io::IoError&) {
            return std::nullopt;
        }
        std::string error;
        std::unique_ptr<SvgDocument> svg = SvgDocument::Open(path, error);
        return svg ? std::optional<Vector2>(svg->Size()) : std::nullopt;
    }
    // A bitmap is decoded whole just to learn its size, and its pixels are freed on return.
    SurfacePtr picture(IMG_Load(path.c_str()));
    if (!picture)
        return std::nullopt;
    return Vector2(static_cast<float>(picture->w), static_cast<float>(picture->h));
}

namespace {

// Takes over the loaded picture, null if loading failed; call it straight after the load, while
// SDL's error text is still that load's.
SurfacePtr ToRgba(SurfacePtr picture, std::string& error) {
    if (!picture) {
        error = IMG_GetError();
        return nullptr;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted)
        error = SDL_GetError();
    return converted;
}

}  // namespace

SurfacePtr Decode(std::span<const std::uint8_t> bytes, std::string& error) {
    // The image library's first use sets it up; later decodes may then run on several threads at once.
    static std::once_flag setUp;
    std::call_once(setUp, [] { IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG); });
    if (bytes.empty()) {
        error = "no bytes";
        return nullptr;
    }
    // The stream reads the caller's bytes in place, so they must outlive the decoding; the 1
    // passed to IMG_Load_RW makes it close the stream, on failure too.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
    // A failure's text is copied into error here, before the cleanup below drops this thread's SDL
    // state.
    SurfacePtr pixels = ToRgba(SurfacePtr(IMG_Load_RW(stream, 1)), error);
    // SDL keeps its error text per thread; a thread SDL did not start never frees it unless told.
    if (!IsMainThread())
        SDL_TLSCleanup();
    return pixels;
}

SurfacePtr Load(const std::string& name, float scale, std::string& error) {
    std::string path = PathOf(name);
    if (!std::filesystem::is_regular_file(path)) {
        error = "no such file";
        return nullptr;
    }
    if (IsSvg(path))
        return RasteriseSvg(path, scale, error);
    // Scale does not apply to a bitmap, which keeps its own pixel size.
    return ToRgba(SurfacePtr(IMG_Load(path.c_str())), error);
}

}  // namespace engine::render::ImageFiles
