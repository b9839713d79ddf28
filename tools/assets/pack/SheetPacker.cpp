/*
 * Places rectangles on textures by tracking a skyline, the lower edge of what is already placed,
 * as segments that run from left to right. Items are sorted once; then each round tries growing
 * texture sizes until all pending items fit, or fills a texture of the largest size and carries
 * the rest into another round. Padding is added to an item's right and bottom while fitting, but
 * the placements give only its corner.
 */
#include "pack/SheetPacker.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace assets {

// Tries each segment's left edge and rests the item on the deepest skyline point across its width,
// with y growing downwards. The smallest such y wins, and the leftmost on a tie. When it returns
// false, `x` and `at` are untouched and `y` is meaningless.
bool SheetPacker::findSpot(const std::vector<Segment>& sky, int w, int h, int limitW, int limitH,
                           int& x, int& y, size_t& at) const {
    int bestY = std::numeric_limits<int>::max();
    for (size_t i = 0; i < sky.size(); ++i) {
        const int left = sky[i].x;
        // Segments are ordered by x, so every later one would stick out too.
        if (left + w > limitW)
            break;
        int top = 0;
        for (size_t j = i; j < sky.size() && sky[j].x < left + w; ++j)
            top = std::max(top, sky[j].y);
        if (top + h <= limitH && top < bestY) {
            bestY = top;
            x = left;
            at = i;
        }
    }
    y = bestY;
    return bestY != std::numeric_limits<int>::max();
}

std::vector<size_t> SheetPacker::fill(const std::vector<PackItem>& items,
                                      const std::vector<size_t>& pending, int w, int h,
                                      PackedSheet& sheet) const {
    std::vector<Segment> sky{{0, 0, w}};
    std::vector<size_t> left;
    sheet = PackedSheet{w, h, {}};
    for (size_t index : pending) {
        const int iw = items[index].w + padding_, ih = items[index].h + padding_;
        int x = 0, y = 0;
        size_t at = 0;
        if (!findSpot(sky, iw, ih, w, h, x, y, at)) {
            left.push_back(index);
            continue;
        }
        sheet.placements.push_back({index, x, y});
        // Raise the skyline under the new item, splitting the segment it ends in.
        std::vector<Segment> next(sky.begin(), sky.begin() + at);
        // With a skyline of one segment 64 wide, a padded item of 22 x 12 leaves {0, 12, 22} and
        // {22, 0, 42}. Segments wholly under the item vanish, and the widths still add up to the
        // texture's.
        next.push_back({x, y + ih, iw});
        for (size_t j = at; j < sky.size(); ++j) {
            const int end = sky[j].x + sky[j].w;
            if (end > x + iw)
                next.push_back(
                    {std::max(sky[j].x, x + iw), sky[j].y, end - std::max(sky[j].x, x + iw)});
        }
        sky = std::move(next);
    }
    return left;
}

std::vector<PackedSheet> SheetPacker::pack(const std::vector<PackItem>& items) const {
    std::vector<size_t> pending(items.size());
    for (size_t i = 0; i < items.size(); ++i) {
        // Guarantees that each item fits an empty full-size texture, so every round places at
        // least one and the loop below ends.
        if (items[i].w + padding_ > maxSide_ || items[i].h + padding_ > maxSide_) {
            throw std::runtime_error("frame " + items[i].name + " is larger than a sheet");
        }
        pending[i] = i;
    }
    std::sort(pending.begin(), pending.end(), [&](size_t a, size_t b) {
        if (items[a].h != items[b].h)
            return items[a].h > items[b].h;
        if (items[a].w != items[b].w)
            return items[a].w > items[b].w;
        return items[a].name < items[b].name;
    });

    std::vector<PackedSheet> sheets;
    while (!pending.empty()) {
        // The smallest power-of-two texture that takes everything left; else a full one.
        PackedSheet sheet;
        std::vector<size_t> left;
        bool done = false;
        // The area doubles with each try: 64 x 64, 128 x 64, 128 x 128, 256 x 128. Every try
        // starts afresh and overwrites `sheet` and `left`.
        for (int side = 64; side <= maxSide_ && !done; side *= 2) {
            for (int wide : {side, side * 2}) {
                if (wide > maxSide_)
                    continue;
                left = fill(items, pending, wide, side, sheet);
                if (left.empty()) {
                    done = true;
                    break;
                }
            }
        }
        if (!done)
            left = fill(items, pending, maxSide_, maxSide_, sheet);
        sheets.push_back(std::move(sheet));
        pending = std::move(left);
    }
    return sheets;
}

}  // namespace assets
