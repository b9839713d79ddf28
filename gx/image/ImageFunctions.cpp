/*
 * Blurs an image in place through a working copy of its pixels. Two tables of fixed-point
 * reciprocals, one per axis, are built first; the row filter then runs over the rows, the picture
 * is transposed, the same filter runs over what were the columns, and a second transpose restores
 * the layout. Prefix sums make the cost of a filtered pixel independent of the radius.
 */
#include "gx/image/ImageFunctions.h"

#include <cstring>
#include <vector>

#include "platform/render/Image.h"

namespace gx::image {
namespace {

constexpr std::size_t BlockSide = 16;

// Width and height are those of the whole image and stay the same through the recursion; only the
// block at (x0, y0) shrinks. In an image 5 wide and 2 high, the pixel at x = 3, y = 1 moves from
// index 1·5 + 3 = 8 to 3·2 + 1 = 7.
void transposeBlock(const std::uint32_t* src, std::uint32_t* dst, std::size_t width,
                    std::size_t height, std::size_t x0, std::size_t y0, std::size_t w,
                    std::size_t h) {
    if (w <= BlockSide && h <= BlockSide) {
        for (std::size_t y = y0; y < y0 + h; ++y) {
            for (std::size_t x = x0; x < x0 + w; ++x) {
                dst[x * height + y] = src[y * width + x];
            }
        }
        return;
    }
    // The second half takes the odd column or row: 33 splits into 16 and 17, and 17 again into 8
    // and 9.
    if (w >= h) {
        transposeBlock(src, dst, width, height, x0, y0, w / 2, h);
        transposeBlock(src, dst, width, height, x0 + w / 2, y0, w - w / 2, h);
    } else {
        transposeBlock(src, dst, width, height, x0, y0, w, h / 2);
        transposeBlock(src, dst, width, height, x0, y0 + h / 2, w, h - h / 2);
    }
}

// Sum of the tent's weights over the indices of [0, n) it covers at x.
std::int64_t tentWeight(std::int64_t x, std::int64_t r, std::int64_t n) {
    // With r = 2 and n = 10, x = 1 loses only k = -2 and gives 2 + 3 + 2 + 1 = 8 instead of the
    // full 9. For x inside [0, n) the centre counts, so the sum is at least r + 1 and can be
    // divided by.
    std::int64_t sum = 0;
    for (std::int64_t k = -r; k <= r; ++k) {
        if (x + k >= 0 && x + k < n) {
            sum += r + 1 - (k < 0 ? -k : k);
        }
    }
    return sum;
}

// One tent pass over every row, with prefix sums of p and i·p per channel.
void blurRows(std::uint32_t* pixels, std::size_t width, std::size_t height, int radius,
              const std::vector<std::uint32_t>& reciprocal) {
    const auto n = static_cast<std::int64_t>(width);
    const std::int64_t r = radius;
    std::vector<std::int64_t> s1(width + 1), s2(width + 1);
    for (std::size_t y = 0; y < height; ++y) {
        std::uint32_t* row = pixels + y * width;
        std::vector<std::uint8_t> result(width * 3);
        for (int c = 0; c < 3; ++c) {
            const int shift = 8 * c;
            // Index 0 stays zero from construction and the rest is overwritten, so both arrays
            // serve every row and channel.
            for (std::size_t i = 0; i < width; ++i) {
                const std::int64_t v = (row[i] >> shift) & 0xFF;
                s1[i + 1] = s1[i] + v;
                s2[i + 1] = s2[i] + v * static_cast<std::int64_t>(i);
            }
            auto range = [&](std::int64_t a, std::int64_t b, std::int64_t& sum,
                             std::int64_t& moment) {
                a = a < 0 ? 0 : a;
                b = b > n ? n : b;
                sum = a < b ? s1[b] - s1[a] : 0;
                moment = a < b ? s2[b] - s2[a] : 0;
            };
            for (std::int64_t x = 0; x < n; ++x) {
                std::int64_t leftSum, leftMoment, rightSum, rightMoment;
                // Rising side [x-r, x]: weight i - (x - r) + 1; falling side (x, x+r]: (x + r) - i
                // + 1.
                range(x - r, x + 1, leftSum, leftMoment);
                range(x + 1, x + r + 1, rightSum, rightMoment);
                // For the row 10, 20, 30, 40 with r = 1 and x = 2: leftSum 50, leftMoment 80,
                // rightSum 40, rightMoment 120, so total = 80 + 0·50 + 4·40 - 120 = 120, and
                // divided by the weight 4 that is 30.
                const std::int64_t total =
                    leftMoment + (1 - (x - r)) * leftSum + (x + r + 1) * rightSum - rightMoment;
                const std::uint64_t value =
                    (static_cast<std::uint64_t>(total) * reciprocal[x]) >> 24;
                result[static_cast<std::size_t>(x) * 3 + c] =
                    static_cast<std::uint8_t>(value > 255 ? 255 : value);
            }
        }
        for (std::size_t x = 0; x < width; ++x) {
            std::uint32_t p = row[x] & 0xFF000000u;
            for (int c = 0; c < 3; ++c) {
                p |= static_cast<std::uint32_t>(result[x * 3 + c]) << (8 * c);
            }
            row[x] = p;
        }
    }
}

std::vector<std::uint32_t> reciprocals(std::size_t n, int radius) {
    std::vector<std::uint32_t> table(n);
    for (std::size_t x = 0; x < n; ++x) {
        // 8.24 fixed point: (1 << 24) / weight, rounded up so full-weight sums stay exact.
        const std::int64_t weight =
            tentWeight(static_cast<std::int64_t>(x), radius, static_cast<std::int64_t>(n));
        // For weight 3 and a constant 255, 765 · 5592406 >> 24 gives 255; rounded down, 5592405
        // would give 254.
        table[x] = static_cast<std::uint32_t>(((std::int64_t{1} << 24) + weight - 1) / weight);
    }
    return table;
}

}  // namespace

void transpose(const std::uint32_t* src, std::uint32_t* dst, std::size_t width,
               std::size_t height) {
    transposeBlock(src, dst, width, height, 0, 0, width, height);
}

void tentBlur1D(stage::Image* image, int radius, int passes) {
    if (image == nullptr || radius <= 0 || passes <= 0 || image->getWidth() <= 0) {
        return;
    }
    const auto width = static_cast<std::size_t>(image->getWidth());
    const auto height = static_cast<std::size_t>(image->getHeight());
    std::vector<std::uint32_t> pixels(width * height);
    std::memcpy(pixels.data(), image->getData(), pixels.size() * 4);
    const std::vector<std::uint32_t> rowTable = reciprocals(width, radius);
    const std::vector<std::uint32_t> columnTable = reciprocals(height, radius);
    for (int pass = 0; pass < passes; ++pass) {
        blurRows(pixels.data(), width, height, radius, rowTable);
    }
    std::vector<std::uint32_t> scratch(width * height);
    transpose(pixels.data(), scratch.data(), width, height);
    for (int pass = 0; pass < passes; ++pass) {
        // The scratch picture is height wide and width high, so the sizes swap and the table of
        // the other axis applies.
        blurRows(scratch.data(), height, width, radius, columnTable);
    }
    transpose(scratch.data(), pixels.data(), height, width);
    std::memcpy(image->getData(), pixels.data(), pixels.size() * 4);
}

}  // namespace gx::image
