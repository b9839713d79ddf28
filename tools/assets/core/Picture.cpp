/*
 * Runs a picture's drawing callback on a fresh surface of whole pixels and hands that surface to
 * the caller.
 */
#include "core/Picture.h"

#include <cmath>
#include <stdexcept>

namespace assets {

Surface Picture::render(double scale) const {
    const int w = static_cast<int>(std::lround(width * scale));
    const int h = static_cast<int>(std::lround(height * scale));
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h));
    cairo_t* cr = cairo_create(surface.get());
    // Scales by the rounded size, not by `scale`, so the drawing fills the surface exactly: 25
    // points at 1.5 round to 38 pixels, a factor of 1.52.
    cairo_scale(cr, static_cast<double>(w) / width, static_cast<double>(h) / height);
    draw(cr);
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing " + name + " failed: " + cairo_status_to_string(status));
    }
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace assets
