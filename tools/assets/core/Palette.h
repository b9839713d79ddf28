#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>

namespace assets {

// One colour with straight (not premultiplied) components in 0..1.
struct Colour {
    double r = 0, g = 0, b = 0, a = 1;

    Colour withAlpha(double alpha) const { return {r, g, b, alpha}; }
    // Mixes towards white (amount > 0) or black (amount < 0).
    Colour shade(double amount) const;
    Colour mix(const Colour& other, double t) const;
};

// The named colours every picture draws from, so the whole game shares one look.
class Palette {
public:
    // Reads an object of name -> "#rrggbb" or "#rrggbbaa"; throws std::runtime_error on a bad
    // entry.
    static Palette fromJson(const nlohmann::json& doc);
    // Parses "#rrggbb" / "#rrggbbaa"; throws std::runtime_error on anything else.
    static Colour parse(const std::string& text);

    // Throws std::runtime_error naming the colour when it is missing.
    const Colour& operator[](const std::string& name) const;

private:
    std::map<std::string, Colour> colours_;
};

}  // namespace assets
