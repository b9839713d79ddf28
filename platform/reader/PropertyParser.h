#pragma once
// Reads one property value of a scene file into its typed form; the shapes
// are documented with the scene-file format (resources/scenes/README.md).
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <variant>

#include "platform/reader/PropertyValue.h"

namespace stage {

using PropertyData = std::variant<bool, Color3B, std::uint8_t, int, float, Vec2, Size, std::string,
                                  SpriteFrameRef, BlockRef>;

class PropertyParser {
public:
    // False with the reason in `why` when the value does not fit the type.
    static bool parse(const nlohmann::json& value, PropertyType type, PropertyData& out,
                      std::string& why);
};

}  // namespace stage
