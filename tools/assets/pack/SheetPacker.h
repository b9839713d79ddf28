#pragma once

#include <string>
#include <vector>

namespace assets {

struct PackItem {
    std::string name;
    int w = 0, h = 0;  // pixels
};

struct Placement {
    size_t item = 0;  // index into the packed items
    int x = 0, y = 0;
};

struct PackedSheet {
    int w = 0, h = 0;  // texture size, powers of two
    std::vector<Placement> placements;
};

// Packs frames into as few power-of-two textures of at most `maxSide` as it
// can, with a skyline (bottom-left) fit. The order is fixed by size and name,
// so the same frames always land in the same places.
class SheetPacker {
public:
    SheetPacker(int maxSide, int padding) : maxSide_(maxSide), padding_(padding) {}

    // Throws std::runtime_error when a single item is larger than a texture.
    std::vector<PackedSheet> pack(const std::vector<PackItem>& items) const;

private:
    struct Segment {
        int x, y, w;
    };
    // Places what fits of `pending` (indices) into a w x h texture; returns what is left.
    std::vector<size_t> fill(const std::vector<PackItem>& items, const std::vector<size_t>& pending,
                             int w, int h, PackedSheet& sheet) const;
    bool findSpot(const std::vector<Segment>& sky, int w, int h, int limitW, int limitH, int& x,
                  int& y, size_t& at) const;

    int maxSide_;
    int padding_;
};

}  // namespace assets
