/*
 * Turns palette text from JSON into colours and blends them. Palette::fromJson passes each value
 * through parse before storing it under its name, so one bad entry stops the load, and lookups by
 * name throw instead of making up a colour.
 */
#include "core/Palette.h"

#include <stdexcept>

namespace assets {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

}  // namespace

// The white or black target carries this colour's own alpha, so shading leaves transparency alone.
// A component of 0.8 shaded by -0.25 becomes 0.6.
Colour Colour::shade(double amount) const {
    return amount >= 0 ? mix({1, 1, 1, a}, amount) : mix({0, 0, 0, a}, -amount);
}

Colour Colour::mix(const Colour& other, double t) const {
    return {r + (other.r - r) * t, g + (other.g - g) * t, b + (other.b - b) * t,
            a + (other.a - a) * t};
}

Colour Palette::parse(const std::string& text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        throw std::runtime_error("colour '" + text + "' is not #rrggbb or #rrggbbaa");
    }
    // Alpha starts at 1, so the six-digit form comes out opaque.
    double parts[4] = {0, 0, 0, 1};
    for (size_t i = 1, k = 0; i < text.size(); i += 2, ++k) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0)
            throw std::runtime_error("colour '" + text + "' has a non-hex digit");
        // Two digits make one byte, scaled so that ff is exactly 1: "#ff8000" gives 1, 128 / 255 =
        // 0.502 and 0.
        parts[k] = (hi * 16 + lo) / 255.0;
    }
    return {parts[0], parts[1], parts[2], parts[3]};
}

Palette Palette::fromJson(const nlohmann::json& doc) {
    if (!doc.is_object())
        throw std::runtime_error("palette is not an object");
    Palette palette;
    for (const auto& [name, value] : doc.items()) {
        if (!value.is_string())
            throw std::runtime_error("palette entry '" + name + "' is not text");
        palette.colours_[name] = parse(value.get<std::string>());
    }
    return palette;
}

const Colour& Palette::operator[](const std::string& name) const {
    auto it = colours_.find(name);
    if (it == colours_.end())
        throw std::runtime_error("palette has no colour '" + name + "'");
    return it->second;
}

}  // namespace assets
