/*
 * Draws one icon in a 64-point square and writes it as a PNG for each listed size and once as an
 * SVG. AppIcon::write makes the folders and calls the two writers, which share the same draw
 * function and differ in surface and scale. Both pass their context to finish, which checks and
 * destroys it before the output is completed. A failure throws and leaves the files written so far
 * in place.
 */
#include "draw/AppIcon.h"

#include <cairo-svg.h>
#include <cairo.h>

#include <stdexcept>
#include <string>

#include "core/Picture.h"
#include "core/Shapes.h"

namespace assets {

namespace {

// The drawing's own square, in points; every output scales it.
constexpr double kSide = 64;

// A card turned by `angle` about a point below the fan; `pip` is where its
// suit sits on it, clear of the cards in front.
struct Pip {
    double x, y, size;
};

void card(cairo_t* cr, const Palette& p, double angle, shapes::Suit suit, bool red, Pip pip) {
    cairo_save(cr);
    // Moves the origin to the pivot before rotating, so the card swings about that point. The
    // card's own coordinates are relative to it: its top edge at -44 lies at y = 13 when upright.
    cairo_translate(cr, kSide / 2, 57);
    cairo_rotate(cr, angle);
    // A hard offset shadow: a blurred one would turn the scalable icon into a bitmap.
    shapes::roundedRect(cr, -11.5, -43, 25, 34, 3.5);
    shapes::setSource(cr, {0, 0, 0, 0.35});
    cairo_fill(cr);
    shapes::roundedRect(cr, -12.5, -44, 25, 34, 3.5);
    // Keeps the path so that the edge is stroked along the same outline.
    shapes::fillVertical(cr, p["cream"], p["cream-shadow"], -44, -10, true);
    shapes::stroke(cr, p["card-edge"], 0.8);
    shapes::suit(cr, suit, pip.x, pip.y, pip.size);
    shapes::setSource(cr, red ? p["suit-red"] : p["suit-black"]);
    cairo_fill(cr);
    cairo_restore(cr);
}

void draw(cairo_t* cr, const Palette& p) {
    shapes::roundedRect(cr, 2, 2, kSide - 4, kSide - 4, 12);
    shapes::fillRadial(cr, p["felt-green"], p["felt-green-dark"], kSide / 2, kSide / 3, kSide * 0.7,
                       true);
    shapes::stroke(cr, p["gold"], 2);
    // The outer cards lean about 24 degrees to either side and come first, because the upright one
    // has to cover their inner halves. Their symbols sit 5.5 points outwards to stay visible.
    card(cr, p, -0.42, shapes::Suit::Spades, false, {-5.5, -35, 10});
    card(cr, p, 0.42, shapes::Suit::Diamonds, true, {5.5, -35, 10});
    card(cr, p, 0, shapes::Suit::Hearts, true, {0, -27, 17});
}

// Ends a drawing. Cairo remembers the first error in the context, so a single check covers the
// calls before it, but the status must be read before the context is destroyed.
void finish(cairo_t* cr, const std::filesystem::path& file) {
    const cairo_status_t status = cairo_status(cr);
    cairo_destroy(cr);
    if (status != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("drawing " + file.string() +
                                 " failed: " + cairo_status_to_string(status));
    }
}

void writePng(const Palette& p, int size, const std::filesystem::path& file) {
    Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size));
    cairo_t* cr = cairo_create(surface.get());
    // kSide is a double, so small sizes don't divide down to zero: 16 pixels give a scale of 0.25.
    cairo_scale(cr, size / kSide, size / kSide);
    draw(cr, p);
    finish(cr, file);
    if (cairo_surface_write_to_png(surface.get(), file.c_str()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

void writeSvg(const Palette& p, const std::filesystem::path& file) {
    Surface surface(cairo_svg_surface_create(file.c_str(), kSide, kSide));
    // Makes one drawing unit one pixel in the file, so the SVG has a nominal size of 64 by 64
    // pixels.
    cairo_svg_surface_set_document_unit(surface.get(), CAIRO_SVG_UNIT_PX);
    cairo_t* cr = cairo_create(surface.get());
    draw(cr, p);
    finish(cr, file);
    // Finishing writes out the rest of the file, so the status is checked afterwards to catch
    // write errors too.
    cairo_surface_finish(surface.get());
    if (cairo_surface_status(surface.get()) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot write " + file.string());
}

}  // namespace

void AppIcon::write(const Recipes& recipes, const std::filesystem::path& themeFolder) {
    const std::string file = std::string(Name) + ".png";
    for (const int size : Sizes) {
        const std::string edge = std::to_string(size);
        const auto folder = themeFolder / (edge + "x" + edge) / "apps";
        // Creates missing parent folders as well and accepts ones that already exist, so the icons
        // can be written again over an earlier set.
        std::filesystem::create_directories(folder);
        writePng(recipes.palette(), size, folder / file);
    }
    const auto scalable = themeFolder / "scalable" / "apps";
    std::filesystem::create_directories(scalable);
    writeSvg(recipes.palette(), scalable / (std::string(Name) + ".svg"));
}

}  // namespace assets
