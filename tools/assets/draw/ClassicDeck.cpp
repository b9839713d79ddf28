#include "draw/ClassicDeck.h"

#include <librsvg/rsvg.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>

#include "core/Palette.h"
#include "core/Shadow.h"
#include "core/Shapes.h"
#include "draw/CardFrame.h"

namespace assets {

namespace {

struct HandleDeleter {
    void operator()(RsvgHandle* h) const { g_object_unref(h); }
};
using Handle = std::shared_ptr<RsvgHandle>;

// The deck lays its cards out on a grid of equal cells; the element ink
// rectangles librsvg reports are unreliable, so each card is rendered from its
// grid cell with one uniform scale instead.
struct DeckGrid {
    double cellW, cellH, docW, docH;
};

// The deck's ace of spades carries its publisher's name inside the big pip;
// a card in the player's hand shows a clean pip instead.
void coverPublisherMark(cairo_t* cr, const CardFrame& frame) {
    const double cx = frame.x + frame.w / 2, cy = frame.y + frame.h / 2;
    shapes::suit(cr, shapes::Suit::Spades, cx, cy, frame.h * 0.47);
    shapes::setSource(cr, Colour{0.07, 0.07, 0.08, 1});
    cairo_fill(cr);
}

// The four-colour deck's new ink for a suit, and whether it takes the place
// of the deck's red (diamonds) or of its black (clubs).
struct Ink {
    Colour colour;
    bool replacesRed;
};

// How much of a pixel is the deck's suit ink: its pips and indices are pure
// black and pure red, while the court pictures' skin, gold and dark reds are
// left (nearly) as they are.
double inkShare(double r, double g, double b, bool red) {
    if (red)
        return std::clamp((r - std::max(g, b) - 0.35) / 0.4, 0.0, 1.0);
    const double top = std::max({r, g, b});
    return top - std::min({r, g, b}) < 0.16 ? std::clamp(1 - top / 0.4, 0.0, 1.0) : 0.0;
}

// Repaints the suit ink of a rendered card in place; the brightness of a red
// pixel carries over, so shaded pips stay shaded.
void recolour(cairo_surface_t* surface, const Ink& ink) {
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < height; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const double a = (p >> 24) / 255.0;
            if (a == 0)
                continue;
            const double r = ((p >> 16) & 0xFF) / 255.0 / a, g = ((p >> 8) & 0xFF) / 255.0 / a,
                         b = (p & 0xFF) / 255.0 / a;
            const double share = inkShare(r, g, b, ink.replacesRed);
            if (share == 0)
                continue;
            const double value = ink.replacesRed ? std::min(1.0, r) : 1.0;
            auto channel = [&](double from, double to) {
                const double mixed = from * (1 - share) + to * value * share;
                return static_cast<std::uint32_t>(std::clamp(mixed * a, 0.0, 1.0) * 255 + 0.5);
            };
            row[x] = (p & 0xFF000000u) | channel(r, ink.colour.r) << 16 |
                     channel(g, ink.colour.g) << 8 | channel(b, ink.colour.b);
        }
    }
    cairo_surface_mark_dirty(surface);
}

void drawCard(cairo_t* cr, RsvgHandle* deck, const DeckGrid& grid, const CardFrame& frame,
              const std::string& id, int column, int row, const std::optional<Ink>& ink) {
    const double scale = std::min(frame.w / grid.cellW, frame.h / grid.cellH);
    const double left = frame.x + (frame.w - grid.cellW * scale) / 2;
    const double top = frame.y + (frame.h - grid.cellH * scale) / 2;
    Shadow::cast(cr, [&](cairo_t* c) { frame.path(c); }, 1.6, 0, 1.1, {0, 0, 0, 0.45});
    const RsvgRectangle viewport{left - column * grid.cellW * scale, top - row * grid.cellH * scale,
                                 grid.docW * scale, grid.docH * scale};
    GError* error = nullptr;
    // The card is drawn apart from its shadow, so only the card takes the new ink.
    if (ink)
        cairo_push_group(cr);
    cairo_save(cr);
    frame.path(cr);
    cairo_clip(cr);
    const bool ok = rsvg_handle_render_layer(deck, cr, ("#" + id).c_str(), &viewport, &error);
    if (ok && id == "spade_1")
        coverPublisherMark(cr, frame);
    cairo_restore(cr);
    if (ink) {
        cairo_pattern_t* card = cairo_pop_group(cr);
        cairo_surface_t* pixels = nullptr;
        if (cairo_pattern_get_surface(card, &pixels) == CAIRO_STATUS_SUCCESS &&
            cairo_surface_get_type(pixels) == CAIRO_SURFACE_TYPE_IMAGE)
            recolour(pixels, *ink);
        cairo_set_source(cr, card);
        cairo_paint(cr);
        cairo_pattern_destroy(card);
    }
    if (!ok) {
        const std::string why = error ? error->message : "unknown error";
        if (error)
            g_error_free(error);
        throw std::runtime_error("rendering card " + id + " failed: " + why);
    }
}

}  // namespace

void ClassicDeck::add(const Recipes& recipes, std::vector<Picture>& out) {
    const auto& cards = recipes.doc("cards");
    const auto& classic = field(cards, "classic");
    const std::string file = text(classic, "deck");
    GError* error = nullptr;
    Handle deck(rsvg_handle_new_from_file(file.c_str(), &error), HandleDeleter{});
    if (!deck) {
        const std::string why = error ? error->message : "unknown error";
        if (error)
            g_error_free(error);
        throw std::runtime_error("cannot read the card deck " + file + ": " + why);
    }
    gdouble docW = 0, docH = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(deck.get(), &docW, &docH)) {
        throw std::runtime_error("the card deck " + file + " has no pixel size");
    }
    const DeckGrid grid{docW / number(classic, "columns"), docH / number(classic, "rows"), docW,
                        docH};
    const CardFrame frame = CardFrame::fromRecipe(cards);
    const Palette& palette = recipes.palette();
    const auto& rankIds = field(classic, "rankIds");
    const auto& suitRows = field(classic, "suitRows");
    for (const auto& suitEntry : field(cards, "suits")) {
        const std::string suit = text(suitEntry, "name");
        const int row = static_cast<int>(number(suitRows, suit));
        const int n = static_cast<int>(number(suitEntry, "number"));
        for (const auto& rankEntry : field(cards, "ranks")) {
            const std::string rank = rankEntry.get<std::string>();
            const std::string rankId = rankIds.contains(rank) ? text(rankIds, rank) : rank;
            // Columns run ace, 2 .. 10, jack, queen, king.
            const int column = rankId == "jack"    ? 10
                               : rankId == "queen" ? 11
                               : rankId == "king"  ? 12
                                                   : std::stoi(rankId) - 1;
            const std::string id = suit + "_" + rankId;
            auto add = [&](const std::optional<Ink>& ink) {
                out.push_back({CardFrame::faceName("classic", rank, n, ink.has_value()),
                               frame.frameW, frame.frameH,
                               [=](cairo_t* cr) {
                                   drawCard(cr, deck.get(), grid, frame, id, column, row, ink);
                               },
                               ink.has_value()});
            };
            add(std::nullopt);
            if (suitEntry.contains("fourColour"))
                add(Ink{palette[text(suitEntry, "fourColour")],
                        text(suitEntry, "colour") == "suit-red"});
        }
    }
}

}  // namespace assets
