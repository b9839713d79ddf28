#pragma once
// The typed values a scene file can give a node property.
#include <string>

#include "platform/core/base/Color.h"
#include "platform/core/base/Size.h"
#include "platform/core/base/Vec2.h"

namespace stage {

enum class PropertyType {
    Check,
    Colour,
    Byte,
    Integer,
    LabelledInteger,
    Float,
    ScaledFloat,
    Point,
    Size,
    Text,
    Font,
    SpriteFrame,
    Block,
};

// A sprite frame reference: a frame of a sheet, or a whole picture file.
struct SpriteFrameRef {
    std::string sheet;  // empty for a picture file
    std::string name;   // frame name, or file name
};

// A callback block: the handler's name and whose handler it is.
struct BlockRef {
    enum class Target { Owner, Root };
    std::string selector;
    Target target = Target::Owner;
};

// Type names as written in scene files ("check", "colour", ...); false for unknown names.
bool parsePropertyType(const std::string& name, PropertyType& type);
const char* propertyTypeName(PropertyType type);

}  // namespace stage
