#pragma once
// One shared texture for the pictures of labels, so that every label is
// drawn in the same batch as the others. Regions are packed on shelves of
// similar height, with a transparent pixel around each against bleeding;
// released regions are reused by later texts that fit. When the atlas is
// full a label keeps a texture of its own.
#include <cstdint>
#include <vector>

#include "platform/core/base/Rect.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Texture2D.h"

namespace stage {

class TextAtlas {
public:
    static constexpr int Side = 1024;

    struct Region {
        int x = 0, y = 0;
        int width = 0, height = 0;          // what the text uses, padding included
        int cellWidth = 0, cellHeight = 0;  // the cell it was given, which may be larger
        bool valid() const { return width > 0; }
    };

    static TextAtlas& getInstance();

    Texture2D* getTexture();
    // Copies premultiplied pixels in; an invalid region when they do not fit.
    Region allocate(int width, int height, const std::uint8_t* rgba);
    void release(const Region& region);
    // Where the text's pixels are (inside its padding), whatever the cell's size.
    static Rect contentRect(const Region& region);
    std::size_t getFreeRegionCount() const { return free_.size(); }

private:
    struct Shelf {
        int y, height, used;
    };

    Region place(int width, int height);

    RefPtr<Texture2D> texture_;
    std::vector<Shelf> shelves_;
    std::vector<Region> free_;
    int nextShelfY_ = 0;
};

}  // namespace stage
