#pragma once

#include <cairo.h>

#include <functional>

#include "core/Palette.h"

namespace assets {

// Soft drop shadows and glows: cairo has no blur, so the shape is drawn into
// an alpha mask at device resolution, box-blurred three times (close to a
// Gaussian) and painted through the mask.
class Shadow {
public:
    using PathFn = std::function<void(cairo_t*)>;

    // Paints a blurred copy of the path built by `path`, offset by (dx, dy) points.
    static void cast(cairo_t* cr, const PathFn& path, double blur, double dx, double dy,
                     const Colour& colour);

private:
    static void blurAlpha(cairo_surface_t* mask, int radius);
};

}  // namespace assets
