#include "platform/text/TextAtlas.h"

#include <algorithm>

namespace stage {

TextAtlas& TextAtlas::getInstance() {
    // Never destroyed: labels released at exit still return their cells.
    static TextAtlas* atlas = new TextAtlas();
    return *atlas;
}

Texture2D* TextAtlas::getTexture() {
    if (!texture_) {
        texture_ = Texture2D::createEmpty(Side, Side);
    }
    return texture_.get();
}

Rect TextAtlas::contentRect(const Region& r) {
    return {static_cast<float>(r.x + 1), static_cast<float>(r.y + 1),
            static_cast<float>(r.width - 2), static_cast<float>(r.height - 2)};
}

TextAtlas::Region TextAtlas::place(int width, int height) {
    // A released cell that fits without wasting more than half of it.
    for (auto it = free_.begin(); it != free_.end(); ++it) {
        if (it->width >= width && it->height >= height &&
            it->width * it->height <= 2 * width * height) {
            Region r = *it;
            free_.erase(it);
            return r;
        }
    }
    for (Shelf& shelf : shelves_) {
        if (shelf.height >= height && shelf.height <= height + height / 3 + 2 &&
            shelf.used + width <= Side) {
            Region r{shelf.used, shelf.y, width, shelf.height, width, shelf.height};
            shelf.used += width;
            return r;
        }
    }
    if (nextShelfY_ + height > Side || width > Side) {
        return {};
    }
    shelves_.push_back({nextShelfY_, height, width});
    nextShelfY_ += height;
    return {0, shelves_.back().y, width, height, width, height};
}

TextAtlas::Region TextAtlas::allocate(int width, int height, const std::uint8_t* rgba) {
    if (width <= 0 || height <= 0) {
        return {};
    }
    Region r = place(width + 2, height + 2);
    if (!r.valid()) {
        return {};
    }
    // A reused or taller cell is larger than the text: the text keeps its own size.
    r.width = width + 2;
    r.height = height + 2;
    // Clear the whole cell (an earlier text may have been bigger), then copy.
    std::vector<std::uint8_t> cell(static_cast<std::size_t>(r.cellWidth) * r.cellHeight * 4, 0);
    for (int row = 0; row < height; ++row) {
        std::copy_n(rgba + static_cast<std::size_t>(row) * width * 4,
                    static_cast<std::size_t>(width) * 4,
                    cell.begin() + (static_cast<std::ptrdiff_t>(row + 1) * r.cellWidth + 1) * 4);
    }
    getTexture()->updatePixels(r.x, r.y, r.cellWidth, r.cellHeight, cell.data());
    return r;
}

void TextAtlas::release(const Region& region) {
    if (region.valid()) {
        free_.push_back({region.x, region.y, region.cellWidth, region.cellHeight, region.cellWidth,
                         region.cellHeight});
    }
}

}  // namespace stage
