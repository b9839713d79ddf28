#pragma once
// A widget that shows a label: text, font, colour, area, alignment, and
// the label's outline and shadow. Its content size follows the text unless
// a text area is set.
#include "platform/text/Label.h"
#include "platform/ui/Widget.h"

namespace stage {

class Text : public Widget {
public:
    static Text* create();
    static Text* create(const std::string& text, const std::string& font, float size);
    bool init() override;

    void setString(const std::string& text);
    const std::string& getString() const { return label_->getString(); }
    void setFontName(const std::string& font);
    const std::string& getFontName() const { return label_->getFontName(); }
    void setFontSize(float size);
    float getFontSize() const { return label_->getFontSize(); }
    void setTextColor(const Color4B& color);
    const Color4B& getTextColor() const { return label_->getTextColor(); }
    void setTextAreaSize(const Size& size);
    Size getTextAreaSize() const { return label_->getDimensions(); }
    void setTextHorizontalAlignment(TextHAlignment h);
    void setTextVerticalAlignment(TextVAlignment v);
    void enableShadow(const Color4B& color, const Size& offset, int blurRadius);
    void enableOutline(const Color4B& color, int size);
    void disableEffect();
    void setTouchScaleChangeEnabled(bool enabled) { touchScaleChange_ = enabled; }
    bool isTouchScaleChangeEnabled() const { return touchScaleChange_; }
    Label* getVirtualRenderer() const { return label_.get(); }
    // A new text of the same kind that looks the same: string, font, size,
    // colour, area, alignment, outline, shadow, and the node's place, anchor,
    // scale, rotation, visibility, colour and opacity. Not its children.
    Text* clone() const;
    void ignoreContentAdaptWithSize(bool ignore) override;

protected:
    // What clone() makes before it copies: a subclass answers with its own kind.
    virtual Text* createCloneInstance() const { return create(); }
    void copyTextProperties(const Text& other);
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onSizeChanged() override;

private:
    void fitToLabel();

    RefPtr<Label> label_;
    bool touchScaleChange_ = false;
    float normalScale_ = 1.0f;
};

}  // namespace stage
