/*
 * Loads an SVG with librsvg, draws it on a cairo image in memory and collects the encoded PNG in a
 * string. The C objects are held by smart pointers, so each throw on the way releases them.
 */
#include "tools/content/PictureRenderer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

namespace Quintavo::Content {

std::string PictureRenderer::RenderPng(const std::string& svgPath, int width, int height) {
    GError* failure = nullptr;
    std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(rsvg_handle_new_from_file(svgPath.c_str(), &failure),
                                                                  g_object_unref);
    if (!handle) {
        std::string reason = failure ? failure->message : "unknown reason";
        // The caller owns the GError, so its message is copied before it is freed.
        if (failure)
            g_error_free(failure);
        throw std::runtime_error(svgPath + ": cannot be read as SVG: " + reason);
    }
    // A new ARGB32 image starts fully transparent, so whatever the picture leaves uncovered stays
    // transparent in the PNG.
    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> cairo(cairo_create(surface.get()), cairo_destroy);
    RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The error pointer can be reused because it is still null after a successful load, as GLib
    // requires.
    if (!rsvg_handle_render_document(handle.get(), cairo.get(), &viewport, &failure)) {
        std::string reason = failure ? failure->message : "unknown reason";
        if (failure)
            g_error_free(failure);
        throw std::runtime_error(svgPath + ": cannot be drawn: " + reason);
    }
    cairo_surface_flush(surface.get());
    std::string png;
    // The lambda captures nothing, which lets it convert to cairo's C callback; the target string
    // travels through the closure pointer. Cairo may call it several times, so it appends.
    auto append = [](void* closure, const unsigned char* data, unsigned int length) {
        static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
        return CAIRO_STATUS_SUCCESS;
    };
    if (cairo_surface_write_to_png_stream(surface.get(), append, &png) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error(svgPath + ": cannot be written as PNG");
    return png;
}

}  // namespace Quintavo::Content
