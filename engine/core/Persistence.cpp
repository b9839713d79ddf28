/*
 * Formats numbers as the decimal text kept in the map.
 */
#include "engine/core/Persistence.h"

#include <cstdio>

namespace engine {

std::string toText(std::uint32_t value) {
    return std::to_string(value);
}
std::string toText(std::int32_t value) {
    return std::to_string(value);
}
std::string toText(std::uint64_t value) {
    return std::to_string(value);
}

std::string toText(float value) {
    // The longest finite float needs 47 characters: sign, 39 digits, point and six decimals.
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f", static_cast<double>(value));
    return buffer;
}

}  // namespace engine
