/*
 * Lays out text with pango, measures its ink and paints the glyph outlines as a cairo path. Both
 * public methods build their layout through makeLayout, so measuring and drawing use the same font
 * settings. Drawing goes from back to front: shadow, outline, then the gradient fill.
 */
#include "core/TextSetter.h"

#include <pango/pangocairo.h>

#include "core/Shadow.h"
#include "core/Shapes.h"

namespace assets {

namespace {

// The caller owns the returned layout and must release it with g_object_unref.
PangoLayout* makeLayout(cairo_t* cr, const std::string& text, const TextStyle& style, double size) {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    PangoLayout* layout = pango_cairo_create_layout(cr);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout), options);
    // Changing the font options on the context doesn't reach the layout by itself; this makes it
    // drop what it worked out from the old ones.
    pango_layout_context_changed(layout);
    cairo_font_options_destroy(options);

    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, style.family.c_str());
    pango_font_description_set_weight(font, style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    // An absolute size is taken in cairo units rather than typographic points, so no screen
    // resolution enters into it.
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_text(layout, text.c_str(), -1);
    return layout;
}

}  // namespace

// Counts the glyphs' ink alone: outline, shadow and any shrinking to a maximum width are left out.
void TextSetter::measure(cairo_t* cr, const std::string& text, const TextStyle& style, double& w,
                         double& h) {
    PangoLayout* layout = makeLayout(cr, text, style, style.size);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    w = static_cast<double>(ink.width) / PANGO_SCALE;
    h = static_cast<double>(ink.height) / PANGO_SCALE;
    g_object_unref(layout);
}

void TextSetter::centred(cairo_t* cr, const std::string& text, const TextStyle& style, double cx,
                         double cy, double maxWidth) {
    double size = style.size;
    PangoLayout* layout = makeLayout(cr, text, style, size);
    PangoRectangle ink, logical;
    pango_layout_get_extents(layout, &ink, &logical);
    const double inkWidth = static_cast<double>(ink.width) / PANGO_SCALE + style.outlineWidth;
    if (inkWidth > maxWidth) {
        g_object_unref(layout);
        // Shrinks in proportion: ink 120 wide with a limit of 90 takes size 12 down to 9. The
        // extents are read again because the position below depends on them.
        size *= maxWidth / inkWidth;
        layout = makeLayout(cr, text, style, size);
        pango_layout_get_extents(layout, &ink, &logical);
    }
    // Centre the ink, not the logical box: accents above Vietnamese capitals
    // would otherwise push the word off centre.
    const double x = cx - (ink.x + ink.width / 2.0) / PANGO_SCALE;
    const double y = cy - (ink.y + ink.height / 2.0) / PANGO_SCALE;
    const double top = cy - ink.height / 2.0 / PANGO_SCALE;
    const double bottom = cy + ink.height / 2.0 / PANGO_SCALE;

    // Takes the context as a parameter because the shadow draws the same glyphs into its mask
    // through another one.
    auto path = [&](cairo_t* c) {
        cairo_move_to(c, x, y);
        pango_cairo_layout_path(c, layout);
    };
    if (style.shadowBlur > 0) {
        Shadow::cast(
            cr,
            [&](cairo_t* c) {
                // The outline is stroked into the mask as well, so the shadow matches the outlined
                // word. The path is kept because Shadow::cast fills it afterwards.
                path(c);
                if (style.outlineWidth > 0) {
                    cairo_set_line_width(c, style.outlineWidth * 2);
                    cairo_set_line_join(c, CAIRO_LINE_JOIN_ROUND);
                    cairo_stroke_preserve(c);
                }
            },
            style.shadowBlur, 0, style.shadowOffset, style.shadow);
    }
    // Whatever the caller left on the path would otherwise be stroked and filled with the text.
    cairo_new_path(cr);
    path(cr);
    // Twice the width, since the fill painted next covers the inner half and leaves `outlineWidth`
    // showing around the glyphs.
    if (style.outlineWidth > 0)
        shapes::stroke(cr, style.outline, style.outlineWidth * 2, true);
    shapes::fillVertical(cr, style.top, style.bottom, top, bottom);
    g_object_unref(layout);
}

}  // namespace assets
