#pragma once
// A line or block of text set with a TrueType font. The text is set into a
// texture whenever a property changes, at the content scale so it stays
// sharp; the node's colour and opacity tint it when drawn. With dimensions
// the content size is the box and the text is aligned inside it; with the
// shrink overflow the font gets smaller until the text fits the box.
#include <string>

#include "platform/render/Sprite.h"
#include "platform/text/TextAtlas.h"
#include "platform/text/TextBitmap.h"

namespace stage {

class Label : public Sprite {
public:
    enum class Overflow { None, Clamp, Shrink };

    static Label* createWithTTF(const std::string& text, const std::string& font, float size,
                                const Size& dimensions = {},
                                TextHAlignment h = TextHAlignment::Left,
                                TextVAlignment v = TextVAlignment::Top);
    static Label* createWithSystemFont(const std::string& text, const std::string& font, float size,
                                       const Size& dimensions = {},
                                       TextHAlignment h = TextHAlignment::Left,
                                       TextVAlignment v = TextVAlignment::Top);
    static Label* create() { return createWithTTF("", "", 12); }

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return font_; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize_; }
    // The size actually used after shrinking.
    float getRenderingFontSize() const { return renderedSize_; }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return textColor_; }
    void enableOutline(const Color4B& color, int size);
    void enableShadow(const Color4B& color = {0, 0, 0, 128}, const Size& offset = {2, -2},
                      int blur = 0);
    void disableEffect();
    bool isOutlineEnabled() const { return outline_ > 0; }
    bool isShadowEnabled() const { return shadow_; }
    int getOutlineSize() const { return outline_; }
    const Color4B& getOutlineColor() const { return outlineColor_; }
    const Color4B& getShadowColor() const { return shadowColor_; }
    const Size& getShadowOffset() const { return shadowOffset_; }
    int getShadowBlurRadius() const { return shadowBlur_; }
    void setDimensions(float width, float height);
    Size getDimensions() const { return dimensions_; }
    void setAlignment(TextHAlignment h, TextVAlignment v);
    void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, vAlign_); }
    void setVerticalAlignment(TextVAlignment v) { setAlignment(hAlign_, v); }
    TextHAlignment getHorizontalAlignment() const { return hAlign_; }
    TextVAlignment getVerticalAlignment() const { return vAlign_; }
    void setOverflow(Overflow overflow);
    Overflow getOverflow() const { return overflow_; }

    void draw(Renderer& renderer, const AffineTransform& transform) override;
    ~Label() override;

private:
    void refresh();
    TextStyle style(float size) const;
    bool fits(const TextBitmap& bitmap) const;

    std::string text_;
    std::string font_;
    float fontSize_ = 12;
    float renderedSize_ = 12;
    Color4B textColor_{255, 255, 255, 255};
    int outline_ = 0;
    Color4B outlineColor_{0, 0, 0, 255};
    bool shadow_ = false;
    Color4B shadowColor_{0, 0, 0, 128};
    Size shadowOffset_;
    int shadowBlur_ = 0;
    Size dimensions_;
    TextHAlignment hAlign_ = TextHAlignment::Left;
    TextVAlignment vAlign_ = TextVAlignment::Top;
    Overflow overflow_ = Overflow::None;
    Rect textRect_;  // where the bitmap sits in the content, in points
    TextAtlas::Region region_;
};

}  // namespace stage
