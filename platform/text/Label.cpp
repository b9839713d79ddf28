/*
 * Turns a text and its style into one textured quad. The setters store a value and call refresh(),
 * which sets the bitmap in pixels, shrinks it if asked, puts it in the shared atlas or a texture
 * of its own, and works out the content size in points. draw() then only emits the quad from the
 * stored frame and rectangle. The label owns its atlas region, so each refresh returns the old one
 * and the destructor returns the last.
 */
#include "platform/text/Label.h"

#include <cmath>

#include "platform/core/base/Create.h"
#include "platform/core/scene/Director.h"
#include "platform/render/Image.h"
#include "platform/render/QuadMaker.h"

namespace stage {

Label* Label::createWithTTF(const std::string& text, const std::string& font, float size,
                            const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    auto* label = makeAutoreleased<Label>();
    label->setAnchorPoint(Vec2::middle());
    label->text_ = text;
    label->font_ = font;
    label->fontSize_ = size;
    label->dimensions_ = dimensions;
    label->hAlign_ = h;
    label->vAlign_ = v;
    // The fields above are assigned directly so the text is rendered once here, not once per
    // setter.
    label->refresh();
    return label;
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& font, float size,
                                   const Size& dimensions, TextHAlignment h, TextVAlignment v) {
    return createWithTTF(text, font, size, dimensions, h, v);
}

Label::~Label() {
    TextAtlas::getInstance().release(region_);
}

void Label::setString(const std::string& text) {
    // Setting the same text again costs nothing; the other setters render even when their value is
    // unchanged.
    if (text != text_) {
        text_ = text;
        refresh();
    }
}

void Label::setFontName(const std::string& font) {
    font_ = font;
    refresh();
}

void Label::setFontSize(float size) {
    fontSize_ = size;
    refresh();
}

void Label::setTextColor(const Color4B& color) {
    // This colour is painted into the pixels, so changing it needs a new render, unlike the node's
    // tint, which is applied in draw().
    textColor_ = color;
    refresh();
}

void Label::enableOutline(const Color4B& color, int size) {
    outlineColor_ = color;
    outline_ = std::max(0, size);
    refresh();
}

void Label::enableShadow(const Color4B& color, const Size& offset, int blur) {
    shadow_ = true;
    shadowColor_ = color;
    shadowOffset_ = offset;
    shadowBlur_ = std::max(0, blur);
    refresh();
}

void Label::disableEffect() {
    shadow_ = false;
    outline_ = 0;
    refresh();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = {std::max(0.0f, width), std::max(0.0f, height)};
    refresh();
}

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
    hAlign_ = h;
    vAlign_ = v;
    refresh();
}

void Label::setOverflow(Overflow overflow) {
    overflow_ = overflow;
    refresh();
}

// Converts the label's points to pixels with the content scale: 20 points at scale 2 give a 40
// pixel font, and an outline of 3 at scale 1.5 is 4.5, rounded to 5. The size is a parameter
// because refresh() tries smaller ones without touching fontSize_. The wrapping width is rounded
// down so that it does not exceed the box.
TextStyle Label::style(float size) const {
    const float s = Director::getInstance().getContentScaleFactor();
    TextStyle st;
    st.font = font_;
    st.pixelSize = toPixels(size * s, text_limits::MaxFontPixels);
    st.color = textColor_;
    // Wrapping wider than a bitmap may be is no wrapping at all.
    st.wrapWidth = std::max(0, toPixels(std::floor(dimensions_.width * s), text_limits::MaxSide));
    st.align = hAlign_;
    st.outline = toPixels(outline_ * s, text_limits::MaxEffect);
    st.outlineColor = outlineColor_;
    st.shadow = shadow_;
    st.shadowColor = shadowColor_;
    st.shadowOffset = {shadowOffset_.width * s, shadowOffset_.height * s};
    st.shadowBlur = toPixels(static_cast<float>(shadowBlur_) * s, text_limits::MaxEffect);
    return st;
}

bool Label::fits(const TextBitmap& bitmap) const {
    const float s = Director::getInstance().getContentScaleFactor();
    // Half a pixel of tolerance absorbs fractional boxes. A box 100 points wide at scale 1.5 takes
    // a bitmap of 150 pixels but not 151. A dimension of 0 sets no limit.
    const bool wide = dimensions_.width > 0 && bitmap.width > dimensions_.width * s + 0.5f;
    const bool tall = dimensions_.height > 0 && bitmap.height > dimensions_.height * s + 0.5f;
    return !wide && !tall;
}

void Label::refresh() {
    const float s = Director::getInstance().getContentScaleFactor();
    TextBitmap bitmap;
    renderedSize_ = fontSize_;
    bool drawn = TextBitmap::render(text_, style(renderedSize_), bitmap);
    if (overflow_ == Overflow::Shrink) {
        // Word wrapping can make a long word wider than the box; shrink until both fit.
        while (drawn && !fits(bitmap) && renderedSize_ > 1.0f) {
            // Each step takes off 5 percent but at least half a point: 40 becomes 38, then 36.1,
            // and from 10 down the step is 0.5. The loop stops at 1 point even if the text is
            // still too large.
            renderedSize_ = std::max(1.0f, renderedSize_ - std::max(0.5f, renderedSize_ * 0.05f));
            drawn = TextBitmap::render(text_, style(renderedSize_), bitmap);
        }
    }
    // Back from pixels to points. A text that could not be drawn has no size, yet a label with
    // dimensions still keeps its box.
    const Size textSize = drawn ? Size{bitmap.width / s, bitmap.height / s} : Size{};
    const Size box{dimensions_.width > 0 ? dimensions_.width : textSize.width,
                   dimensions_.height > 0 ? dimensions_.height : textSize.height};
    // A text of 150 in a box of 200 is centred at 25. One wider than the box gets a negative
    // offset and sticks out equally on both sides.
    const float x = hAlign_ == TextHAlignment::Left     ? 0
                    : hAlign_ == TextHAlignment::Center ? (box.width - textSize.width) / 2
                                                        : box.width - textSize.width;
    const float y = vAlign_ == TextVAlignment::Top      ? box.height - textSize.height
                    : vAlign_ == TextVAlignment::Center ? (box.height - textSize.height) / 2
                                                        : 0;
    textRect_ = {x, y, textSize.width, textSize.height};
    TextAtlas& atlas = TextAtlas::getInstance();
    // Releasing before allocating lets the new text take over its own old cell. The region is
    // cleared at once so that it cannot be released twice if nothing is drawn this time.
    atlas.release(region_);
    region_ = {};
    frame_.reset();
    if (drawn) {
        region_ = atlas.allocate(bitmap.width, bitmap.height, bitmap.pixels.data());
        if (region_.valid()) {
            frame_ = SpriteFrame::create(atlas.getTexture(), TextAtlas::contentRect(region_));
        } else {
            // Reached when the atlas has no room, which is always so for a bitmap over 1022 pixels
            // on a side, since padding adds 2 and the atlas is 1024.
            RefPtr<Image> image = Image::create();
            image->initWithRawData(bitmap.pixels.data(), bitmap.width, bitmap.height, true);
            frame_ = SpriteFrame::create(
                Texture2D::createWithImage(image.get()),
                Rect{0, 0, static_cast<float>(bitmap.width), static_cast<float>(bitmap.height)});
        }
    }
    setContentSize(box);
}

void Label::draw(Renderer& renderer, const AffineTransform& transform) {
    if (!frame_) {
        return;
    }
    Rect local = textRect_;
    if (overflow_ == Overflow::Clamp && dimensions_.width > 0) {
        local.size.width = std::min(local.size.width, dimensions_.width);
    }
    // The source rectangle is in texture pixels and the target in points, so the quad undoes the
    // content scale applied in style().
    const Quad quad = QuadMaker::make(*frame_, Rect{{}, frame_->getRectInPixels().size}, local,
                                      transform, vertexColor());
    renderer.addQuads(&quad, 1, frame_->getTexture(), programState_.get(), blend_);
}

}  // namespace stage
