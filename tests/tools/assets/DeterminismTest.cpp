#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "Generator.h"

namespace {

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
        ASSERT_NE(it, pictures.end());
        for (double scale : {1.0, 2.0}) {
            const auto a = it->render(scale), b = it->render(scale);
            EXPECT_TRUE(samePixels(a.get(), b.get()));
            EXPECT_EQ(cairo_image_surface_get_width(a.get()),
                      static_cast<int>(std::lround(it->width * scale)));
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
