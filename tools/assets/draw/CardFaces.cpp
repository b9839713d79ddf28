/*
 * Queues a face for each suit and rank in the "cards" recipe, plus a second set for suits that
 * give a "fourColour" ink. When a picture is rendered, drawFace() paints the blank card and the
 * corner index, then either hands over to drawCourt() for J, Q and K or draws one large suit
 * symbol. Suit, ink and frame are copied into the closures, but the palette is held by reference
 * and must live until rendering is done.
 */
#include "draw/CardFaces.h"

#include "core/Shadow.h"
#include "core/Shapes.h"
#include "core/TextSetter.h"
#include "draw/CardFrame.h"

namespace assets {

namespace {

shapes::Suit suitNamed(const std::string& name) {
    if (name == "spade")
        return shapes::Suit::Spades;
    if (name == "club")
        return shapes::Suit::Clubs;
    if (name == "diamond")
        return shapes::Suit::Diamonds;
    // Hearts is also the result for any name not matched above.
    return shapes::Suit::Hearts;
}

void drawCourt(cairo_t* cr, const CardFrame& f, const std::string& rank, shapes::Suit suit,
               const Colour& ink, const Palette& p) {
    // Court cards: a gold-rimmed panel with the letter, so J, Q, K stand out in a fan.
    const double px = f.x + 20, py = f.y + 26, pw = f.w - 25, ph = f.h - 31;
    shapes::roundedRect(cr, px, py, pw, ph, 4);
    shapes::fillVertical(cr, ink.withAlpha(0.10), ink.withAlpha(0.20), py, py + ph, true);
    shapes::stroke(cr, p["gold-dark"], 1.1);
    shapes::roundedRect(cr, px + 2, py + 2, pw - 4, ph - 4, 3);
    shapes::stroke(cr, p["gold"].withAlpha(0.8), 0.6);
    TextStyle letter;
    letter.family = "DejaVu Serif";
    letter.size = 27;
    letter.top = ink.shade(0.15);
    letter.bottom = ink.shade(-0.25);
    letter.outline = p["gold-light"];
    letter.outlineWidth = 0.8;
    TextSetter::centred(cr, rank, letter, px + pw / 2, py + ph / 2 + 1);
    // Kings wear a full crown, queens a small one, jacks a plain band: a court card reads as one at
    // a glance.
    const double crownW = rank == "K" ? 18 : rank == "Q" ? 14 : 0;
    if (crownW > 0) {
        shapes::crown(cr, px + pw / 2, py + 11, crownW);
    } else {
        shapes::roundedRect(cr, px + pw / 2 - 7, py + 5.5, 14, 4, 2);
    }
    // The stroke keeps its path and the fill then covers the inner half of it, so about 0.4 of the
    // 0.8 line remains as an outer rim.
    shapes::stroke(cr, p["gold-deep"], 0.8, true);
    shapes::fillVertical(cr, p["gold-light"], p["gold-dark"], py + 2, py + 11);
    shapes::suit(cr, suit, px + pw / 2, py + ph - 6, 7);
    shapes::setSource(cr, ink);
    cairo_fill(cr);
}

void drawFace(cairo_t* cr, const CardFrame& f, const std::string& rank, shapes::Suit suit,
              const Colour& ink, const Palette& p) {
    f.blank(cr, p["cream"], p["card-edge"]);
    TextStyle index;
    // "10" is the one rank with two characters, so it is set smaller to suit the narrow index
    // column.
    index.size = rank == "10" ? 22 : 25;
    index.top = ink.shade(0.12);
    index.bottom = ink.shade(-0.18);
    TextSetter::centred(cr, rank, index, f.x + 11.5, f.y + 13.5, 20);
    shapes::suit(cr, suit, f.x + 11.5, f.y + 32, 12);
    shapes::setSource(cr, ink);
    cairo_fill(cr);

    if (rank == "J" || rank == "Q" || rank == "K") {
        drawCourt(cr, f, rank, suit, ink, p);
        return;
    }
    const bool ace = rank == "A";
    const double size = ace ? 36 : 31;
    // Measured from the right and bottom edges, so the big symbol stays in the corner opposite the
    // index if the frame's size changes.
    const double cx = f.x + f.w - 20, cy = f.y + f.h - 22;
    if (ace) {
        // The ace's symbol sits on a soft golden glow rather than an outline,
        // which would trace the seams inside the club and spade.
        Shadow::cast(
            cr, [&](cairo_t* c) { shapes::suit(c, suit, cx, cy, size); }, 2.2, 0, 0,
            p["gold"].withAlpha(0.9));
    }
    shapes::suit(cr, suit, cx, cy, size);
    // The path is kept to serve as the clip for the highlight. The save and restore around that
    // clip stop it from affecting later drawing.
    shapes::fillVertical(cr, ink.shade(0.18), ink.shade(-0.2), cy - size / 2, cy + size / 2, true);
    cairo_save(cr);
    cairo_clip(cr);
    // A soft highlight in the upper left of the big symbol gives it some body.
    shapes::fillRadial(cr, {1, 1, 1, 0.35}, {1, 1, 1, 0}, cx - size * 0.2, cy - size * 0.25,
                       size * 0.45);
    cairo_restore(cr);
}

}  // namespace

void CardFaces::add(const Recipes& recipes, std::vector<Picture>& out) {
    const auto& cards = recipes.doc("cards");
    const CardFrame frame = CardFrame::fromRecipe(cards);
    const Palette& palette = recipes.palette();
    for (const auto& suitEntry : field(cards, "suits")) {
        const shapes::Suit suit = suitNamed(text(suitEntry, "name"));
        // The assets:: prefix is required: the new variable is already in scope in its own
        // initialiser and would hide the function of the same name.
        const int number = static_cast<int>(assets::number(suitEntry, "number"));
        // This lambda may capture by reference because it is called within the same loop pass. The
        // one stored in the picture runs later, so it copies; ink is a reference parameter, and
        // capturing it by value copies the colour itself.
        auto addSuit = [&](const Colour& ink, bool fourColour) {
            for (const auto& rankEntry : field(cards, "ranks")) {
                const std::string rank = rankEntry.get<std::string>();
                out.push_back(
                    {CardFrame::faceName("big", rank, number, fourColour), frame.frameW,
                     frame.frameH,
                     [=, &palette](cairo_t* cr) { drawFace(cr, frame, rank, suit, ink, palette); },
                     fourColour});
            }
        };
        addSuit(palette[text(suitEntry, "colour")], false);
        // Suits without this key get the ordinary set alone. The flag goes into both the file name
        // and the Picture, which keeps the two sets apart.
        if (suitEntry.contains("fourColour"))
            addSuit(palette[text(suitEntry, "fourColour")], true);
    }
}

}  // namespace assets
