/*
 * Renders one felt table JPEG per entry of the "backgrounds" list in the "tables" recipe. For each
 * entry it looks up three palette colours, wraps the vector drawing in a Picture, rasterises that
 * at the requested scale, roughens the raw pixels and encodes the result. The grain must come
 * after rendering, since it edits device pixels, and before encoding, since it changes the surface
 * in place. An entry's position in the list sets both its file name and its noise seed, so
 * reordering the recipe renames and regrains the tables.
 */
#include "draw/Backgrounds.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "core/Picture.h"
#include "core/Rng.h"
#include "core/Shapes.h"
#include "pack/JpegWriter.h"

namespace assets {

namespace {

constexpr double kWidth = 720, kHeight = 360;

// Felt grain: per-pixel noise plus faint diagonal fibres, seeded so every build matches.
void grain(cairo_surface_t* surface, uint64_t seed) {
    // Cairo may still hold pending drawing, so it is flushed before the bytes are touched; the
    // mark_dirty at the end tells it they changed.
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int w = cairo_image_surface_get_width(surface),
              h = cairo_image_surface_get_height(surface);
    // Rows can be padded, so they are stepped by stride and not by w * 4.
    const int stride = cairo_image_surface_get_stride(surface);
    Rng rng(seed);
    for (int y = 0; y < h; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            // The value is equal along lines where x + y is constant, which gives diagonals; the
            // inner sine bends them slowly down the image.
            const double fibre = 0.5 + 0.5 * std::sin((x + y) * 0.9 + std::sin(y * 0.05) * 3);
            // The fibre part runs from -1.5 to 1.5, centred on zero so it does not shift the
            // overall brightness. One delta serves all three channels, so the grain changes
            // lightness and adds no coloured specks.
            const double delta = (rng.unit() - 0.5) * 9 + fibre * 3 - 1.5;
            const uint32_t px = row[x];
            auto channel = [&](int shift) {
                const int v =
                    static_cast<int>((px >> shift) & 0xff) + static_cast<int>(std::lround(delta));
                return static_cast<uint32_t>(std::clamp(v, 0, 255)) << shift;
            };
            row[x] = 0xff000000u | channel(16) | channel(8) | channel(0);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void felt(cairo_t* cr, const Colour& base, const Colour& deep, const Colour& line) {
    cairo_rectangle(cr, 0, 0, kWidth, kHeight);
    // The outer radius is 446.4 while the corners lie about 402.5 from the centre, so the corners
    // come close to the deep colour without quite reaching it.
    cairo_pattern_t* light = cairo_pattern_create_radial(kWidth / 2, kHeight * 0.45, 20, kWidth / 2,
                                                         kHeight / 2, kWidth * 0.62);
    const Colour lit = base.shade(0.14);
    cairo_pattern_add_color_stop_rgb(light, 0, lit.r, lit.g, lit.b);
    cairo_pattern_add_color_stop_rgb(light, 0.55, base.r, base.g, base.b);
    cairo_pattern_add_color_stop_rgb(light, 1, deep.r, deep.g, deep.b);
    cairo_set_source(cr, light);
    cairo_fill(cr);
    cairo_pattern_destroy(light);
    // The printed playing ring of the table, very faint so cards stay the focus.
    cairo_save(cr);
    cairo_translate(cr, kWidth / 2, kHeight / 2);
    cairo_scale(cr, 1.9, 1);
    for (double r : {96.0, 100.0}) {
        shapes::circle(cr, 0, 0, r);
        cairo_save(cr);
        // The path keeps its stretched shape, but the pen must not inherit the 1.9 scale, or the
        // line would be thicker at the sides than at the top.
        cairo_identity_matrix(cr);
        shapes::stroke(cr, line.withAlpha(r < 98 ? 0.10 : 0.16), r < 98 ? 1.0 : 2.0);
        cairo_restore(cr);
    }
    cairo_restore(cr);
    for (int k = 0; k < 4; ++k) {
        // Offsets are -39, -13, 13 and 39, so the row of four suits is centred. They gather in one
        // path and are filled together after the loop.
        const double cx = kWidth / 2 + (k - 1.5) * 26;
        shapes::suit(cr, static_cast<shapes::Suit>(k), cx, kHeight / 2 - 112, 14);
    }
    shapes::setSource(cr, line.withAlpha(0.12));
    cairo_fill(cr);
}

}  // namespace

void Backgrounds::write(const Recipes& recipes, double scale, const std::filesystem::path& folder) {
    const Palette& p = recipes.palette();
    int index = 0;
    for (const auto& entry : field(recipes.doc("tables"), "backgrounds")) {
        const Colour base = p[text(entry, "base")], deep = p[text(entry, "deep")],
                     line = p[text(entry, "line")];
        const Picture picture{"background-" + std::to_string(index) + ".jpg", kWidth, kHeight,
                              [&](cairo_t* cr) { felt(cr, base, deep, line); }};
        Surface pixels = picture.render(scale);
        grain(pixels.get(), 0x7ab1e000u + static_cast<uint64_t>(index));
        JpegWriter::write(pixels.get(), folder / picture.name, 90);
        ++index;
    }
}

}  // namespace assets
