#include "draw/ClassicDeck.h"

#include <librsvg/rsvg.h>

#include <memory>
#include <stdexcept>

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

void drawCard(cairo_t* cr, RsvgHandle* deck, const DeckGrid& grid, const CardFrame& frame,
              const std::string& id, int column, int row) {
    const double scale = std::min(frame.w / grid.cellW, frame.h / grid.cellH);
    const double left = frame.x + (frame.w - grid.cellW * scale) / 2;
    const double top = frame.y + (frame.h - grid.cellH * scale) / 2;
    Shadow::cast(cr, [&](cairo_t* c) { frame.path(c); }, 1.6, 0, 1.1, {0, 0, 0, 0.45});
    const RsvgRectangle viewport{left - column * grid.cellW * scale, top - row * grid.cellH * scale,
                                 grid.docW * scale, grid.docH * scale};
    GError* error = nullptr;
    cairo_save(cr);
    frame.path(cr);
    cairo_clip(cr);
    const bool ok = rsvg_handle_render_layer(deck, cr, ("#" + id).c_str(), &viewport, &error);
    if (ok && id == "spade_1") coverPublisherMark(cr, frame);
    cairo_restore(cr);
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
            out.push_back({"classic-icon-" + rank + "-" + std::to_string(n) + ".png", frame.frameW,
                           frame.frameH, [=](cairo_t* cr) {
                               drawCard(cr, deck.get(), grid, frame, id, column, row);
                           }});
        }
    }
}

}  // namespace assets
