#pragma once
// The pieces of a scene file that the reader and the authoring check both
// take apart: text members that may hold anything in a hostile file, the
// label of a node in a problem's path, one property's name, type and value,
// and the deepest nesting a scene may have.
#include <cstddef>
#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/reader/PropertyParser.h"

namespace stage {

class SceneJson {
public:
    // Nodes nest two JSON levels each (the node and its "children"); a value
    // adds a few more. Far deeper than any screen, far shallower than the stack.
    static constexpr std::size_t MaxNodeDepth = 64;
    static constexpr std::size_t MaxDepth = 2 * MaxNodeDepth + 8;

    struct Property {
        std::string name;
        PropertyType type = PropertyType::Check;
        PropertyData data;
    };

    // The text member `key` of `object` into `out` (left as it is when the
    // member is absent); false when the member is there but not a text.
    static bool text(const nlohmann::json& object, const char* key, std::string& out);
    // A child's name in a node path: its "name", else its "class", else "?".
    static std::string label(const nlohmann::json& child);
    // One entry of "properties": false with the reason in `why`; `out.name`
    // is set whenever the entry has one, for the problem's line.
    static bool property(const nlohmann::json& entry, Property& out, std::string& why);
    // The parsed document, or a discarded value when the text is no JSON or
    // nests deeper than MaxDepth (with the reason in `why`).
    static nlohmann::json parse(const std::string& text, std::string& why);
};

}  // namespace stage
