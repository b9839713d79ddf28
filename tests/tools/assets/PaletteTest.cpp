/*
 * Checks how colours are parsed from hexadecimal text and looked up by name. Malformed text and
 * unknown names must raise a runtime_error, and the lookup error must contain the name.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/Palette.h"

namespace {

using assets::Palette;

TEST(Palette, ParsesColours) {
    const auto c = Palette::parse("#ff8000");
    EXPECT_DOUBLE_EQ(c.r, 1.0);
    EXPECT_NEAR(c.g, 128 / 255.0, 1e-9);
    EXPECT_DOUBLE_EQ(c.b, 0.0);
    EXPECT_DOUBLE_EQ(c.a, 1.0);
    // Eight digits carry alpha in the last pair, here 0x80 = 128; six digits, as above, give an
    // alpha of 1.
    EXPECT_NEAR(Palette::parse("#00000080").a, 128 / 255.0, 1e-9);
}

TEST(Palette, RefusesBadColours) {
    struct Bad {
        const char* text;
        const char* why;
    } bad[] = {
        {"", "empty"},
        {"ff8000", "no hash"},
        {"#ff80", "too short"},
        {"#ff80000", "seven digits"},
        {"#gg8000", "not hexadecimal"},
    };
    for (const Bad& b : bad) {
        SCOPED_TRACE(std::string(b.text) + ": " + b.why);
        EXPECT_THROW(Palette::parse(b.text), std::runtime_error);
    }
}

TEST(Palette, MissingNameIsNamedInTheError) {
    const Palette p = Palette::fromJson(nlohmann::json{{"felt", "#106030"}});
    EXPECT_NEAR(p["felt"].g, 0x60 / 255.0, 1e-9);
    try {
        (void)p["gold"];
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("gold"), std::string::npos);
    }
    // A value that is not text is refused while loading, before any lookup.
    EXPECT_THROW(Palette::fromJson(nlohmann::json{{"felt", 3}}), std::runtime_error);
}

}  // namespace
