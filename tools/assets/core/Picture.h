#pragma once

#include <cairo.h>

#include <functional>
#include <memory>
#include <string>

namespace assets {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// A picture the game loads by name: its size in design points and a drawing
// in those points. It is drawn anew at each content scale instead of being
// resampled, so every package gets crisp edges.
struct Picture {
    using Draw = std::function<void(cairo_t*)>;

    std::string name;
    double width = 0;
    double height = 0;
    Draw draw;
    // Packed apart from the rest, in sheets of its own (the four-colour deck's
    // faces), so the usual pictures keep sharing their sheets and batches.
    bool apart = false;

    // Renders at `scale` pixels per point into a new ARGB surface.
    Surface render(double scale) const;
};

}  // namespace assets
