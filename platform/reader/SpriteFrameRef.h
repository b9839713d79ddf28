#pragma once
#include <string>

namespace stage {

// A sprite frame reference: a frame of a sheet, or a whole picture file.
struct SpriteFrameRef {
    std::string sheet;  // empty for a picture file
    std::string name;   // frame name, or file name
};

}  // namespace stage
