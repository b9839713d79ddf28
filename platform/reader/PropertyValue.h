#pragma once
// The typed values a scene file can give a node property.
#include <string>

#include "platform/core/base/Color.h"
#include "platform/core/base/Size.h"
#include "platform/core/base/Vec2.h"
#include "platform/reader/BlockRef.h"
#include "platform/reader/SpriteFrameRef.h"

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

// Type names as written in scene files ("check", "colour", ...); false for unknown names.
bool parsePropertyType(const std::string& name, PropertyType& type);
const char* propertyTypeName(PropertyType type);

}  // namespace stage
