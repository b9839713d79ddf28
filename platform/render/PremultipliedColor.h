#pragma once
#include <cstdint>

#include "platform/core/base/Color.h"

namespace stage {

// The vertex colour of a node: its displayed colour scaled by its displayed
// opacity, for premultiplied blending.
inline Color4B premultipliedColor(const Color3B& color, std::uint8_t opacity) {
    return {static_cast<std::uint8_t>(color.r * opacity / 255),
            static_cast<std::uint8_t>(color.g * opacity / 255),
            static_cast<std::uint8_t>(color.b * opacity / 255), opacity};
}

}  // namespace stage
