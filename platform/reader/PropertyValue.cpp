/*
 * Translates between property types and their names in scene files through one table searched in
 * both directions, so the two functions cannot disagree.
 */
#include "platform/reader/PropertyValue.h"

#include <array>
#include <utility>

namespace stage {
namespace {

// A new PropertyType needs a row here and a larger count. The count must equal the number of rows,
// since a spare slot would hold a null text that the comparison with a std::string cannot take.
constexpr std::array<std::pair<PropertyType, const char*>, 13> Names{{
    {PropertyType::Check, "check"},
    {PropertyType::Colour, "colour"},
    {PropertyType::Byte, "byte"},
    {PropertyType::Integer, "integer"},
    {PropertyType::LabelledInteger, "labelledInteger"},
    {PropertyType::Float, "float"},
    {PropertyType::ScaledFloat, "scaledFloat"},
    {PropertyType::Point, "point"},
    {PropertyType::Size, "size"},
    {PropertyType::Text, "text"},
    {PropertyType::Font, "font"},
    {PropertyType::SpriteFrame, "spriteFrame"},
    {PropertyType::Block, "block"},
}};

}  // namespace

// The match is exact, including case; `type` is left unchanged when no row fits.
bool parsePropertyType(const std::string& name, PropertyType& type) {
    for (const auto& [value, text] : Names) {
        if (name == text) {
            type = value;
            return true;
        }
    }
    return false;
}

const char* propertyTypeName(PropertyType type) {
    for (const auto& [value, text] : Names) {
        if (value == type) {
            return text;
        }
    }
    return "?";
}

}  // namespace stage
