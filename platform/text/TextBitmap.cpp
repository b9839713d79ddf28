/*
 * Sets text with SDL_ttf and composes it into a premultiplied RGBA bitmap. The glyphs are first
 * reduced to alpha coverage; the outline is that coverage grown, and the shadow is a blurred copy
 * of the outline, or of the glyphs when there is none. render() sizes one canvas to hold all the
 * layers and paints them from back to front. Size limits are tested before the large allocations
 * they guard.
 */
#include "platform/text/TextBitmap.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/text/FontCache.h"

namespace stage {
namespace {

// One layer of glyphs as alpha coverage.
struct Coverage {
    // Rows are packed without padding, so the pixel (x, y) is alpha[y * width + x].
    int width = 0, height = 0;
    std::vector<std::uint8_t> alpha;
};

// An upper bound of the pixels SDL_ttf would allocate for the text, measured
// without setting it: every line at most as wide as the whole text on one
// line, or as the wrapping width.
bool fitsTheLimits(TTF_Font* font, const std::string& text, const TextStyle& style) {
    int width = 0, height = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &width, &height) != 0) {
        return false;
    }
    const long long lines = 1 + std::count(text.begin(), text.end(), '\n');
    const long long lineWidth = std::max(width, style.wrapWidth);
    // A text measuring 1000 by 20 without line breaks, wrapped at 300, counts as (1000 + 1000 * 1)
    // * 20 = 40000 pixels when the line skip is no more than 20. The long long operands keep the
    // products in 64 bits.
    const long long area = (width + lineWidth * lines) * std::max(height, TTF_FontLineSkip(font));
    const long long limit = static_cast<long long>(text_limits::MaxSide) * text_limits::MaxSide;
    return area <= limit;
}

bool setGlyphs(TTF_Font* font, const std::string& text, const TextStyle& style, Coverage& out) {
    // The font is shared through FontCache and keeps its last alignment, so it has to be set
    // before every render.
    TTF_SetFontWrappedAlign(font, style.align == TextHAlignment::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : style.align == TextHAlignment::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                                         : TTF_WRAPPED_ALIGN_LEFT);
    // With a wrapping width of 0, SDL_ttf breaks lines only at newlines. The white colour is of no
    // account, because only the alpha is read below.
    SDL_Surface* surface =
        TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), SDL_Color{255, 255, 255, 255},
                                       static_cast<Uint32>(std::max(0, style.wrapWidth)));
    if (surface == nullptr) {
        return false;
    }
    // The conversion fixes the layout so that alpha is the top byte of each 32-bit pixel, whatever
    // format SDL_ttf returned.
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (argb == nullptr) {
        return false;
    }
    out.width = argb->w;
    out.height = argb->h;
    out.alpha.resize(static_cast<std::size_t>(out.width) * out.height);
    for (int y = 0; y < out.height; ++y) {
        // Rows are found by the pitch, in bytes, because SDL may pad them beyond width * 4.
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) +
                                                   static_cast<std::size_t>(y) * argb->pitch);
        for (int x = 0; x < out.width; ++x) {
            out.alpha[static_cast<std::size_t>(y) * out.width + x] =
                static_cast<std::uint8_t>(row[x] >> 24);
        }
    }
    SDL_FreeSurface(argb);
    return true;
}

// The glyphs' coverage grown by `radius` pixels in every direction (a disc),
// on a canvas `radius` wider on each side. An outline rendered by SDL_ttf
// lays the text out anew with wider glyphs, so its words drift right and its
// lines down and wrap elsewhere than the text they ring; grown from the
// glyphs themselves it lies exactly around them.
Coverage grow(const Coverage& c, int radius) {
    Coverage out;
    out.width = c.width + 2 * radius;
    out.height = c.height + 2 * radius;
    out.alpha.assign(static_cast<std::size_t>(out.width) * out.height, 0);
    for (int dy = -radius; dy <= radius; ++dy) {
        // Half the width of the disc at this row: with radius 5 and dy 3 it is sqrt(25 - 9) = 4,
        // and at dy 5 it is 0.
        const int reach =
            static_cast<int>(std::sqrt(static_cast<double>(radius * radius - dy * dy)));
        for (int y = 0; y < c.height; ++y) {
            const std::uint8_t* from = &c.alpha[static_cast<std::size_t>(y) * c.width];
            // No bounds test is needed: y + radius + dy runs from 0 to c.height - 1 + 2 * radius,
            // the last row of the canvas, and the columns work the same way.
            std::uint8_t* to = &out.alpha[static_cast<std::size_t>(y + radius + dy) * out.width];
            for (int x = 0; x < c.width; ++x) {
                // Empty pixels cannot raise a maximum. Where discs overlap the strongest coverage
                // wins, so soft glyph edges stay soft and nothing exceeds 255.
                if (from[x] == 0)
                    continue;
                for (int dx = -reach; dx <= reach; ++dx)
                    to[x + radius + dx] = std::max(to[x + radius + dx], from[x]);
            }
        }
    }
    return out;
}

// A cheap box blur of the coverage for soft shadows.
void blur(Coverage& c, int radius) {
    if (radius <= 0) {
        return;
    }
    std::vector<std::uint8_t> tmp(c.alpha.size());
    // Averaging rows and then columns approximates a square average with 2 * (2 * radius + 1)
    // samples a pixel instead of the square of that width. The swap hands the first pass's result
    // to the second.
    for (int pass = 0; pass < 2; ++pass) {
        const bool horizontal = pass == 0;
        for (int y = 0; y < c.height; ++y) {
            for (int x = 0; x < c.width; ++x) {
                int sum = 0, n = 0;
                for (int k = -radius; k <= radius; ++k) {
                    const int sx = horizontal ? x + k : x;
                    const int sy = horizontal ? y : y + k;
                    if (sx >= 0 && sy >= 0 && sx < c.width && sy < c.height) {
                        sum += c.alpha[static_cast<std::size_t>(sy) * c.width + sx];
                    }
                    // Samples beyond the edge count as empty, so coverage fades there: with radius
                    // 1, an edge pixel of 255 beside another 255 becomes 510 / 3 = 170.
                    ++n;
                }
                tmp[static_cast<std::size_t>(y) * c.width + x] = static_cast<std::uint8_t>(sum / n);
            }
        }
        c.alpha.swap(tmp);
    }
}

// Paints coverage in a colour over the bitmap at (left, top).
void paint(TextBitmap& out, const Coverage& c, int left, int top, Color4B color) {
    for (int y = 0; y < c.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= out.height) {
            continue;
        }
        for (int x = 0; x < c.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= out.width) {
                continue;
            }
            // Coverage times the colour's own alpha: 128 under an alpha of 128 gives 16384 / 255 =
            // 64.
            const unsigned a = c.alpha[static_cast<std::size_t>(y) * c.width + x] * color.a / 255;
            if (a == 0) {
                continue;
            }
            std::uint8_t* p = &out.pixels[(static_cast<std::size_t>(ty) * out.width + tx) * 4];
            const std::uint8_t src[4] = {static_cast<std::uint8_t>(color.r * a / 255),
                                         static_cast<std::uint8_t>(color.g * a / 255),
                                         static_cast<std::uint8_t>(color.b * a / 255),
                                         static_cast<std::uint8_t>(a)};
            for (int k = 0; k < 4; ++k) {
                // Premultiplied "over" blending. With a = 64, an old value of 200 keeps 200 * 191
                // / 255 = 149. The source is at most a and the kept part at most 255 - a, so the
                // sum fits a byte.
                p[k] = static_cast<std::uint8_t>(src[k] + p[k] * (255 - a) / 255);
            }
        }
    }
}

}  // namespace

bool TextBitmap::render(const std::string& text, const TextStyle& style, TextBitmap& out) {
    // Emptied first, so a failed render leaves no pixels from an earlier one.
    out = TextBitmap{};
    TTF_Font* font = FontCache::getInstance().getFont(style.font, style.pixelSize);
    if (font == nullptr || text.empty()) {
        return false;
    }
    Coverage glyphs;
    if (!fitsTheLimits(font, text, style) || !setGlyphs(font, text, style, glyphs)) {
        return false;
    }
    const int outlineWidth = std::min(style.outline, text_limits::MaxEffect);
    const bool outlined = outlineWidth > 0;
    const Coverage outline = outlined ? grow(glyphs, outlineWidth) : Coverage{};
    const int margin = outlined ? outlineWidth : 0;
    // With an outline the shadow must follow its outer edge, not that of the glyphs.
    Coverage shadow = outlined ? outline : glyphs;
    const int blurRadius =
        style.shadow ? std::clamp(style.shadowBlur, 0, text_limits::MaxEffect) : 0;
    blur(shadow, blurRadius);
    const int dx = style.shadow ? toPixels(style.shadowOffset.x, text_limits::MaxSide) : 0;
    // The style's y points up while bitmap rows run down, hence the sign: an offset of (2, -2)
    // moves the shadow 2 right and 2 down.
    const int dy = style.shadow ? -toPixels(style.shadowOffset.y, text_limits::MaxSide) : 0;
    const int baseW = glyphs.width + 2 * margin;
    const int baseH = glyphs.height + 2 * margin;
    // A shadow to the left or above needs room before the text. With dx = -3 the text starts at
    // column 3 and the shadow at 0; with dx = 2 the text starts at 0 and the shadow at 2.
    const int padLeft = std::max(0, -dx), padTop = std::max(0, -dy);
    if (baseW + std::abs(dx) > text_limits::MaxSide ||
        baseH + std::abs(dy) > text_limits::MaxSide) {
        return false;
    }
    out.width = baseW + std::abs(dx);
    out.height = baseH + std::abs(dy);
    out.pixels.assign(static_cast<std::size_t>(out.width) * out.height * 4, 0);
    if (style.shadow) {
        paint(out, shadow, padLeft + dx, padTop + dy, style.shadowColor);
    }
    if (outlined) {
        paint(out, outline, padLeft, padTop, style.outlineColor);
    }
    // The outline canvas is wider by the margin on each side, so the glyphs move in by as much to
    // sit in its middle.
    paint(out, glyphs, padLeft + margin, padTop + margin, style.color);
    return true;
}

}  // namespace stage
