/*
 * Paints a soft shadow by drawing the caller's shape into an alpha-only mask, blurring the mask's
 * bytes in place and painting the colour through it. The mask has the target's pixel size and the
 * context's matrix, so the two line up. The target must therefore be an image surface.
 */
#include "core/Shadow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace assets {

namespace {

// One running-sum pass of a box blur along a row or column of bytes.
void boxPass(unsigned char* data, int count, int stride, int radius, std::vector<int>& scratch) {
    // The pass overwrites `data` while the window still needs the old values, so it reads from a
    // copy.
    scratch.assign(count, 0);
    for (int i = 0; i < count; ++i)
        scratch[i] = data[i * stride];
    const int window = 2 * radius + 1;
    int sum = 0;
    // Positions past either end repeat the edge byte, which keeps the divisor constant.
    for (int i = -radius; i <= radius; ++i)
        sum += scratch[std::clamp(i, 0, count - 1)];
    for (int i = 0; i < count; ++i) {
        data[i * stride] = static_cast<unsigned char>(sum / window);
        // Slides the window one step: the next byte enters and the oldest leaves. With radius 1,
        // the row 0 0 90 0 0 becomes 0 30 30 30 0.
        sum += scratch[std::min(i + radius + 1, count - 1)];
        sum -= scratch[std::max(i - radius, 0)];
    }
}

}  // namespace

void Shadow::blurAlpha(cairo_surface_t* mask, int radius) {
    if (radius < 1)
        return;
    // Cairo must finish pending drawing before the bytes are touched directly, and be told
    // afterwards that they changed.
    cairo_surface_flush(mask);
    unsigned char* data = cairo_image_surface_get_data(mask);
    const int w = cairo_image_surface_get_width(mask);
    const int h = cairo_image_surface_get_height(mask);
    const int stride = cairo_image_surface_get_stride(mask);
    std::vector<int> scratch;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y)
            boxPass(data + y * stride, w, 1, radius, scratch);
        for (int x = 0; x < w; ++x)
            boxPass(data + x, h, stride, radius, scratch);
    }
    cairo_surface_mark_dirty(mask);
}

void Shadow::cast(cairo_t* cr, const PathFn& path, double blur, double dx, double dy,
                  const Colour& colour) {
    cairo_surface_t* target = cairo_get_target(cr);
    const int w = cairo_image_surface_get_width(target);
    const int h = cairo_image_surface_get_height(target);
    cairo_matrix_t matrix;
    cairo_get_matrix(cr, &matrix);

    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, w, h);
    cairo_t* mc = cairo_create(mask);
    cairo_set_matrix(mc, &matrix);
    // Applied on top of the copied matrix, so the offset is in points and grows with the content
    // scale.
    cairo_translate(mc, dx, dy);
    path(mc);
    cairo_set_source_rgba(mc, 0, 0, 0, 1);
    cairo_fill(mc);
    cairo_destroy(mc);

    // Three box passes of radius r spread like a Gaussian of sigma ~ r.
    const double deviceScale = std::sqrt(std::abs(matrix.xx * matrix.yy));
    // Turns points into pixels: a blur of 2 at device scale 1.5 gives 3 / 1.7 = 1.76, so radius 2.
    // A result of 0 leaves the mask sharp.
    blurAlpha(mask, static_cast<int>(std::lround(blur * deviceScale / 1.7)));

    cairo_save(cr);
    // The mask is already in device pixels; under the caller's matrix it would be scaled a second
    // time.
    cairo_identity_matrix(cr);
    cairo_set_source_rgba(cr, colour.r, colour.g, colour.b, colour.a);
    cairo_mask_surface(cr, mask, 0, 0);
    cairo_restore(cr);
    cairo_surface_destroy(mask);
}

}  // namespace assets
