/*
 * Checks that the picture generator gives unique names, draws the same pixels each time and leaves
 * the rim of stretched halos nearly transparent. Each picture test loads the recipes, asks for the
 * full list, finds a picture by name and renders it at scales 1 and 2. The pixels are then read
 * straight from cairo's image memory. A last test checks the error for a folder that does not
 * exist.
 */
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <set>

#include "Generator.h"

namespace {

// Height and stride are compared first, so memcmp runs only on buffers of equal size. It covers
// whole rows, including any padding after the last pixel.
bool samePixels(cairo_surface_t* a, cairo_surface_t* b) {
    const int h = cairo_image_surface_get_height(a), stride = cairo_image_surface_get_stride(a);
    return h == cairo_image_surface_get_height(b) && stride == cairo_image_surface_get_stride(b) &&
           std::memcmp(cairo_image_surface_get_data(a), cairo_image_surface_get_data(b),
                       static_cast<size_t>(h) * stride) == 0;
}

TEST(Generator, PicturesAreUniqueAndRepeatable) {
    const auto recipes = assets::Recipes::load(THIRTEEN_RESOURCE_SOURCE);
    const auto pictures = assets::Generator::pictures(recipes);
    std::set<std::string> names;
    for (const auto& p : pictures)
        EXPECT_TRUE(names.insert(p.name).second) << p.name << " twice";
    // One picture of each drawing family, drawn twice at both scales.
    for (const char* name :
         {"big-icon-A-1.png", "classic-icon-K-4.png", "card-back-2.png", "btn-play-vi.png",
          "vip9.png", "avatar-6.png", "sweat.png", "TuQuy.png", "logo-splash.png"}) {
        SCOPED_TRACE(name);
        const auto it = std::find_if(pictures.begin(), pictures.end(),
                                     [&](const auto& p) { return p.name == name; });
        // Stops the test before the end iterator would be dereferenced, for instance after a
        // picture was renamed.
        ASSERT_NE(it, pictures.end());
        for (double scale : {1.0, 2.0}) {
            // Two separate renders, so random numbers or state carried over from the first would
            // show as a difference.
            const auto a = it->render(scale), b = it->render(scale);
            EXPECT_TRUE(samePixels(a.get(), b.get()));
            EXPECT_EQ(cairo_image_surface_get_width(a.get()),
                      static_cast<int>(std::lround(it->width * scale)));
        }
    }
}

// Pictures stretched as nine slices end in nothing at their edge, or the
// stretched edge shows as a faint box round the halo.
TEST(Generator, StretchedHalosFadeOutAtTheirEdge) {
    const auto recipes = assets::Recipes::load(THIRTEEN_RESOURCE_SOURCE);
    const auto pictures = assets::Generator::pictures(recipes);
    for (const char* name : {"selected-level.png", "avatar-border.png"}) {
        SCOPED_TRACE(name);
        const auto it = std::find_if(pictures.begin(), pictures.end(),
                                     [&](const auto& p) { return p.name == name; });
        ASSERT_NE(it, pictures.end());
        for (double scale : {1.0, 2.0}) {
            SCOPED_TRACE(scale);
            const auto surface = it->render(scale);
            // Cairo asks for a flush before its pixel memory is read directly, so that pending
            // drawing has landed there.
            cairo_surface_flush(surface.get());
            const int w = cairo_image_surface_get_width(surface.get());
            const int h = cairo_image_surface_get_height(surface.get());
            const int stride = cairo_image_surface_get_stride(surface.get());
            const unsigned char* data = cairo_image_surface_get_data(surface.get());
            // ARGB32 in native order: alpha is the top byte of each pixel.
            auto alpha = [&](int x, int y) {
                std::uint32_t pixel;
                // Rows are stride bytes apart, which may be more than 4 * w. Copying the bytes
                // avoids reading them through a pointer of another type.
                std::memcpy(&pixel, data + y * stride + 4 * x, 4);
                return static_cast<int>(pixel >> 24);
            };
            int edge = 0;
            // The two loops gather the highest alpha on the four border lines; the corners are
            // looked at twice, which does not change a maximum.
            for (int i = 0; i < w; ++i)
                edge = std::max({edge, alpha(i, 0), alpha(i, h - 1)});
            for (int j = 0; j < h; ++j)
                edge = std::max({edge, alpha(0, j), alpha(w - 1, j)});
            // An alpha of 2 out of 255 is let through, so the rim need not be exactly zero.
            EXPECT_LE(edge, 2);
        }
    }
}

TEST(Recipes, MissingFolderIsNamed) {
    try {
        assets::Recipes::load("/no/such/resources");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("/no/such/resources/assets"), std::string::npos);
    }
}

}  // namespace
