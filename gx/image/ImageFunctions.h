#pragma once
// CPU blur for blurred screenshots: a tent filter (weights 1, 2, …, r+1, …,
// 2, 1) run `passes` times along rows, then along columns through a
// transpose, on red, green and blue (alpha is kept: captures are opaque).
// Near the edges only the weights that fall inside the image count.
#include <cstddef>
#include <cstdint>

namespace stage {
class Image;
}

namespace gx::image {

void tentBlur1D(stage::Image* image, int radius, int passes);
// dst (height × width) := src (width × height) transposed, by recursive
// halving of the larger side down to 16 × 16 blocks, which stay in cache.
void transpose(const std::uint32_t* src, std::uint32_t* dst, std::size_t width, std::size_t height);

}  // namespace gx::image
