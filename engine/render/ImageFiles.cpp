#include "engine/render/ImageFiles.h"

#include <SDL.h>
#include <SDL_image.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <mutex>

#include "engine/resources/Resources.h"
#include "engine/tasks/MainThreadQueue.h"

namespace engine::render::ImageFiles {
namespace {

bool IsSvg(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), ::tolower);
    return extension == ".svg";
}

struct SvgHandle {
    RsvgHandle* handle = nullptr;
    std::string error;

    explicit SvgHandle(const std::string& path) {
        GError* failure = nullptr;
        handle = rsvg_handle_new_from_file(path.c_str(), &failure);
        if (!handle) {
            error = failure ? failure->message : "unreadable SVG";
            if (failure)
                g_error_free(failure);
        }
    }
    ~SvgHandle() {
        if (handle)
            g_object_unref(handle);
    }
    std::optional<Vector2> Size() const {
        double width = 0, height = 0;
        if (!handle || !rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 ||
            height <= 0)
            return std::nullopt;
        return Vector2(static_cast<float>(width), static_cast<float>(height));
    }
};

SurfacePtr RasteriseSvg(const std::string& path, float scale, std::string& error) {
    SvgHandle svg(path);
    std::optional<Vector2> size = svg.Size();
    if (!size) {
        error = svg.error.empty() ? "an SVG without a width and height" : svg.error;
        return nullptr;
    }
    int width = std::max(1, static_cast<int>(std::ceil(size->x * scale)));
    int height = std::max(1, static_cast<int>(std::ceil(size->y * scale)));
    cairo_surface_t* canvas = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cairo = cairo_create(canvas);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* failure = nullptr;
    bool drawn = rsvg_handle_render_document(svg.handle, cairo, &viewport, &failure);
    cairo_destroy(cairo);
    cairo_surface_flush(canvas);
    if (!drawn) {
        error = failure ? failure->message : "the SVG cannot be drawn";
        if (failure)
            g_error_free(failure);
        cairo_surface_destroy(canvas);
        return nullptr;
    }
    // Cairo keeps premultiplied native-endian ARGB; SDL blends straight alpha.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    const unsigned char* source = cairo_image_surface_get_data(canvas);
    int sourceStride = cairo_image_surface_get_stride(canvas);
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(source + y * sourceStride);
        auto* out = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch;
        for (int x = 0; x < width; ++x) {
            uint32_t argb = in[x];
            uint8_t a = argb >> 24;
            auto unpremultiply = [a](uint32_t channel) {
                return static_cast<uint8_t>(a == 0 ? 0 : std::min<uint32_t>(255, (channel * 255 + a / 2) / a));
            };
            out[x * 4 + 0] = unpremultiply((argb >> 16) & 0xff);
            out[x * 4 + 1] = unpremultiply((argb >> 8) & 0xff);
            out[x * 4 + 2] = unpremultiply(argb & 0xff);
            out[x * 4 + 3] = a;
        }
    }
    cairo_surface_destroy(canvas);
    return surface;
}

}  // namespace

std::string PathOf(const std::string& name) {
    std::filesystem::path path(name);
    if (path.is_absolute())
        return name;
    return (std::filesystem::path(Resources::Root()) / path).string();
}

std::optional<Vector2> NaturalSize(const std::string& name) {
    std::string path = PathOf(name);
    if (IsSvg(path))
        return SvgHandle(path).Size();
    SurfacePtr picture(IMG_Load(path.c_str()));
    if (!picture)
        return std::nullopt;
    return Vector2(static_cast<float>(picture->w), static_cast<float>(picture->h));
}

namespace {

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
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return nullptr;
    }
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
    return ToRgba(SurfacePtr(IMG_Load(path.c_str())), error);
}

}  // namespace engine::render::ImageFiles
