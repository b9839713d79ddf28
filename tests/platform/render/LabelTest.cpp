/*
 * Checks text from its bitmap up to the label and the atlas that labels share. Label tests compare
 * sizes, which follow the text, the effects and the overflow mode, while bitmap tests look at the
 * pixels or at refused sizes. The atlas is a process-wide singleton, so its tests compare with
 * cells or counts they have just read and release the cells they allocate themselves.
 */
#include <limits>

#include "RenderFixture.h"
#include "platform/core/base/AutoreleasePool.h"
#include "platform/text/Label.h"
#include "platform/text/TextBitmap.h"

namespace {

using namespace stage;

class LabelTest : public RenderFixture {};

TEST_F(LabelTest, SizeFollowsTextAndEffects) {
    auto* plain = Label::createWithTTF("Thirteen", "", 20);
    const Size base = plain->getContentSize();
    EXPECT_GT(base.width, 40);
    EXPECT_GT(base.height, 15);
    auto* longer = Label::createWithTTF("Thirteen Thirteen", "", 20);
    // Twice the word plus a space should be at least double the width; 1.8 leaves room for spacing
    // at the ends.
    EXPECT_GT(longer->getContentSize().width, base.width * 1.8f);
    plain->enableOutline({0, 0, 0, 255}, 2);
    // An outline of 2 adds 2 pixels on both the left and the right, 4 in all.
    EXPECT_NEAR(plain->getContentSize().width, base.width + 4, 1.0f);
    EXPECT_EQ(Label::createWithTTF("", "", 20)->getContentSize(), (Size{0, 0}));
}

TEST_F(LabelTest, VietnameseTextWithStackedMarksRenders) {
    auto* label = Label::createWithTTF("Mười Ba — những lá bài miền Nam", "", 24);
    EXPECT_GT(label->getContentSize().width, 100);
    ASSERT_NE(label->getTexture(), nullptr);
}

TEST_F(LabelTest, ShrinkOverflowFitsTheBox) {
    auto* label = Label::createWithTTF("A rather long button title", "", 20, Size{80, 24},
                                       TextHAlignment::Center, TextVAlignment::Center);
    label->setOverflow(Label::Overflow::Shrink);
    EXPECT_LT(label->getRenderingFontSize(), 20);
    // The content size stays that of the box; only the font size gives way.
    EXPECT_EQ(label->getContentSize(), (Size{80, 24}));
    label->setString("OK");
    // Shrinking starts again from the requested size for each text, so a short one returns to 20
    // and does not keep the smaller size.
    EXPECT_FLOAT_EQ(label->getRenderingFontSize(), 20);
}

// Sizes from scene files: a hostile one is refused or clamped, never allocated.
// An outline rings the glyphs it belongs to on every line of a wrapped text:
// each pixel it paints lies within its width of a glyph.
TEST_F(LabelTest, AnOutlineRingsTheGlyphsOfEveryWrappedLine) {
    TextStyle style;
    style.pixelSize = 20;
    style.wrapWidth = 790;
    const std::string text =
        "A play is beaten by one of the same kind and size whose highest card is higher (rank "
        "first, then ♠ < ♣ < ♦ < ♥). Chops: three consecutive pairs chop a single two; a four "
        "of a kind chops a single two, a pair of twos, three consecutive pairs and a lower four "
        "of a kind; four consecutive pairs chop all of these and a four of a kind.";
    TextBitmap plain;
    ASSERT_TRUE(TextBitmap::render(text, style, plain));
    style.outline = 1;
    style.outlineColor = {255, 0, 0, 255};
    TextBitmap ringed;
    ASSERT_TRUE(TextBitmap::render(text, style, ringed));
    // An outline of 1 adds a pixel on each side, so the plain pixel (x, y) lies at (x + 1, y + 1)
    // in the ringed bitmap.
    ASSERT_EQ(ringed.width, plain.width + 2);
    ASSERT_EQ(ringed.height, plain.height + 2);
    ASSERT_GT(plain.height, 3 * style.pixelSize) << "the text wraps to several lines";
    // Reads the alpha byte of a pixel in the plain bitmap. Points outside count as empty, so the
    // search below may reach over the edges.
    auto glyphAt = [&](int x, int y) {
        return x >= 0 && y >= 0 && x < plain.width && y < plain.height &&
               plain.pixels[(static_cast<std::size_t>(y) * plain.width + x) * 4 + 3] > 0;
    };
    // Takes ringed coordinates and subtracts 1 to get plain ones. It looks 2 pixels each way for
    // an outline of 1, which leaves one pixel of slack for soft edges.
    auto nearAGlyph = [&](int x, int y) {
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                if (glyphAt(x - 1 + dx, y - 1 + dy))
                    return true;
        return false;
    };
    int stray = 0;
    for (int y = 0; y < ringed.height; ++y) {
        for (int x = 0; x < ringed.width; ++x) {
            // Faint pixels with an alpha of 64 or less are ignored; a stronger one away from any
            // glyph means that part of the outline was drawn in the wrong place.
            if (ringed.pixels[(static_cast<std::size_t>(y) * ringed.width + x) * 4 + 3] > 64 &&
                !nearAGlyph(x, y))
                ++stray;
        }
    }
    EXPECT_EQ(stray, 0);
}

TEST_F(LabelTest, HostileSizesMakeNoHugeBitmap) {
    TextStyle style;
    style.pixelSize = 20;
    style.shadow = true;
    style.shadowOffset = {1e6f, 1e6f};
    TextBitmap bitmap;
    // The bitmap would have to span text and shadow, a million pixels each way, so it is refused
    // and no pixels are left in it.
    EXPECT_FALSE(TextBitmap::render("Thirteen", style, bitmap));
    EXPECT_TRUE(bitmap.pixels.empty());
    style.shadowOffset = {4, -4};
    EXPECT_TRUE(TextBitmap::render("Thirteen", style, bitmap));
    style.wrapWidth = 0;
    // Here the text itself is the problem: 20000 wide letters with a wrap width of 0.
    EXPECT_FALSE(TextBitmap::render(std::string(20000, 'W'), style, bitmap));

    auto* label = Label::createWithTTF("Thirteen", "", 20);
    label->enableShadow({0, 0, 0, 128}, Size{1e6f, 1e6f});
    // A label whose bitmap is refused still exists but has no texture, so callers must allow for
    // null.
    EXPECT_EQ(label->getTexture(), nullptr);
    const float hostile[] = {1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                             std::numeric_limits<float>::infinity()};
    // There is nothing to compare in this loop: it passes if every call returns. NaN matters
    // because it compares false with everything and slips through simple range checks.
    for (float value : hostile) {
        SCOPED_TRACE(value);
        auto* sized = Label::createWithTTF("Thirteen", "", 20);
        sized->setFontSize(value);
        sized->setDimensions(value, value);
        sized->enableOutline({0, 0, 0, 255}, 3);
        sized->enableShadow({0, 0, 0, 128}, Size{value, value}, 1000000);
    }
}

TEST_F(LabelTest, UnknownFontNamesFallBackToDejaVu) {
    auto* label = Label::createWithTTF("Arial is not here", "Arial", 16);
    EXPECT_GT(label->getContentSize().width, 50);
}

TEST_F(LabelTest, ATextInALargerCellKeepsItsOwnSize) {
    auto& atlas = TextAtlas::getInstance();
    // Larger than any region asked for below, so allocate() never reads past its end.
    const std::vector<std::uint8_t> pixels(64 * 64 * 4, 255);
    const TextAtlas::Region big = atlas.allocate(40, 20, pixels.data());
    ASSERT_TRUE(big.valid());
    atlas.release(big);
    struct Case {
        int width, height;
        const char* reason;
    };
    // The released cell, then a shelf taller than the text.
    const Case cases[] = {{30, 15, "a reused cell"}, {37, 17, "a taller shelf"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const TextAtlas::Region r = atlas.allocate(c.width, c.height, pixels.data());
        ASSERT_TRUE(r.valid());
        // The drawn rectangle must have the size of the text and not of its cell, or leftovers
        // around a 30 x 15 text in a 40 x 20 cell would be drawn too.
        EXPECT_EQ(TextAtlas::contentRect(r).size, (Size{float(c.width), float(c.height)}));
        EXPECT_GE(r.cellWidth, r.width);
        EXPECT_GE(r.cellHeight, r.height);
        atlas.release(r);
    }
    // The whole cell comes back: the first text fits it again.
    const TextAtlas::Region again = atlas.allocate(40, 20, pixels.data());
    EXPECT_EQ(again.x, big.x);
    EXPECT_EQ(again.y, big.y);
    atlas.release(again);
}

TEST_F(LabelTest, LabelsShareOneAtlasAndGiveTheirCellsBack) {
    RefPtr<Label> a = Label::createWithTTF("one", "", 14);
    RefPtr<Label> b = Label::createWithTTF("two", "", 14);
    ASSERT_NE(a->getTexture(), nullptr);
    EXPECT_EQ(a->getTexture(), b->getTexture());
    EXPECT_EQ(a->getTexture(), TextAtlas::getInstance().getTexture());
    // The pool still holds a reference to each new label. Without this, b.reset() would not
    // destroy the label and its cell would stay taken.
    AutoreleasePool::getInstance().clear();
    const std::size_t free = TextAtlas::getInstance().getFreeRegionCount();
    b.reset();
    EXPECT_EQ(TextAtlas::getInstance().getFreeRegionCount(), free + 1);
    RefPtr<Label> c = Label::createWithTTF("tw0", "", 14);
    // The new text is about as large as the old one, so it takes the freed cell and the count
    // falls back.
    EXPECT_EQ(TextAtlas::getInstance().getFreeRegionCount(), free);
}

}  // namespace
