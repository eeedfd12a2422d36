/*
 * Parses SVG files with librsvg and draws them through Cairo into SDL surfaces. Rasterise makes
 * the surface and hands over to RasteriseInto, which is RasteriseRows with a band as high as the
 * whole picture, so the drawing and the pixel conversion are done in one place. The document owns
 * its librsvg handle from Open until the destructor. Failures come back as null or false with the
 * reason in the caller's string.
 */
#include "engine/render/SvgDocument.h"

#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace engine::render {
namespace {

// Copies the message before freeing the GError that owns it. The second argument is used when the
// library failed without filling in an error.
std::string TakeMessage(GError* failure, const char* otherwise) {
    std::string message = failure ? failure->message : otherwise;
    if (failure)
        g_error_free(failure);
    return message;
}

}  // namespace

std::unique_ptr<SvgDocument> SvgDocument::Open(const std::string& path, std::string& error) {
    GError* failure = nullptr;
    RsvgHandle* handle = rsvg_handle_new_from_file(path.c_str(), &failure);
    if (!handle) {
        error = TakeMessage(failure, "unreadable SVG");
        return nullptr;
    }
    double width = 0, height = 0;
    // RasteriseRows divides by this size, so a document without a positive width and height is
    // refused here. The handle has no owner yet and is released by hand.
    if (!rsvg_handle_get_intrinsic_size_in_pixels(handle, &width, &height) || width <= 0 || height <= 0) {
        g_object_unref(handle);
        error = "an SVG without a width and height";
        return nullptr;
    }
    return std::unique_ptr<SvgDocument>(
        new SvgDocument(handle, Vector2(static_cast<float>(width), static_cast<float>(height))));
}

SvgDocument::~SvgDocument() {
    g_object_unref(_handle);
}

SurfacePtr SvgDocument::Rasterise(const Rect& region, int width, int height, std::string& error) const {
    if (width <= 0 || height <= 0) {
        error = "an empty rectangle";
        return nullptr;
    }
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!RasteriseInto(region, *surface, error))
        return nullptr;
    return surface;
}

bool SvgDocument::RasteriseInto(const Rect& region, SDL_Surface& surface, std::string& error) const {
    return RasteriseRows(region, surface.h, 0, surface, error);
}

bool SvgDocument::RasteriseRows(const Rect& region, int fullHeight, int top, SDL_Surface& surface,
                                std::string& error) const {
    const int width = surface.w, height = surface.h;
    if (width <= 0 || height <= 0 || fullHeight <= 0 || region.width <= 0 || region.height <= 0) {
        error = "an empty rectangle";
        return false;
    }
    // Cairo draws straight into the surface's pixels (four bytes a pixel), which are then turned into SDL's
    // format in place, so that the picture is held once.
    auto* pixels = static_cast<unsigned char*>(surface.pixels);
    cairo_surface_t* canvas =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, width, height, surface.pitch);
    // Cairo reports a failure, such as a pitch it cannot use as a stride, through the status of
    // the returned surface and not by null, so the surface is destroyed on this path too.
    if (cairo_surface_status(canvas) != CAIRO_STATUS_SUCCESS) {
        error = cairo_status_to_string(cairo_surface_status(canvas));
        cairo_surface_destroy(canvas);
        return false;
    }
    cairo_t* cairo = cairo_create(canvas);
    // The region's corner goes to the whole picture's origin and its size to its size (the band starts top
    // rows down it); the document keeps its own size.
    const double documentWidth = _size.x, documentHeight = _size.y;
    // Cairo applies the last added step to a point first: move the region's corner to 0, scale,
    // then move up by top rows. With a document 40 wide, region x 0.1 and width 0.7, and 97
    // pixels, the scale is 97 / 28; x = 4 lands on pixel 0 and x = 32 on pixel 97. The vertical
    // scale uses fullHeight, not the band's height, so that bands line up.
    cairo_translate(cairo, 0, -top);
    cairo_scale(cairo, width / (region.width * documentWidth), fullHeight / (region.height * documentHeight));
    cairo_translate(cairo, -region.x * documentWidth, -region.y * documentHeight);
    RsvgRectangle viewport{0, 0, documentWidth, documentHeight};
    GError* failure = nullptr;
    const bool drawn = rsvg_handle_render_document(_handle, cairo, &viewport, &failure);
    cairo_destroy(cairo);
    // Pending drawing has to reach the pixels before the loop below reads them directly.
    cairo_surface_flush(canvas);
    cairo_surface_destroy(canvas);
    if (!drawn) {
        error = TakeMessage(failure, "the SVG cannot be drawn");
        return false;
    }
    // Cairo keeps premultiplied native-endian ARGB; SDL blends straight alpha.
    for (int y = 0; y < height; ++y) {
        unsigned char* row = pixels + static_cast<std::ptrdiff_t>(y) * surface.pitch;
        for (int x = 0; x < width; ++x) {
            // The pixel is copied out first, as the four writes below go over the same bytes.
            std::uint32_t argb;
            std::memcpy(&argb, row + x * 4, sizeof argb);
            const std::uint8_t a = argb >> 24;
            // Divides by alpha with rounding to nearest: channel 64 at alpha 128 gives (64 * 255 +
            // 64) / 128 = 128. Zero alpha would divide by zero and gives 0; the cap at 255 covers
            // a channel larger than its alpha.
            auto unpremultiply = [a](std::uint32_t channel) {
                return static_cast<std::uint8_t>(
                    a == 0 ? 0 : std::min<std::uint32_t>(255, (channel * 255 + a / 2) / a));
            };
            row[x * 4 + 0] = unpremultiply((argb >> 16) & 0xff);
            row[x * 4 + 1] = unpremultiply((argb >> 8) & 0xff);
            row[x * 4 + 2] = unpremultiply(argb & 0xff);
            row[x * 4 + 3] = a;
        }
    }
    return true;
}

}  // namespace engine::render
