/*
 * Shows a string through one label held as a protected child. Setters that can change the text's
 * extent pass the value to the label and then call fitToLabel, which may resize the widget and
 * centres the label in it. Size also flows the other way: onSizeChanged turns the widget's size
 * into the label's area when the content size is not ignored.
 */
#include "platform/ui/Text.h"

#include "platform/core/base/Create.h"

namespace stage {

Text* Text::create() {
    auto* text = makeAutoreleased<Text>();
    text->init();
    return text;
}

Text* Text::create(const std::string& content, const std::string& font, float size) {
    Text* text = create();
    // Goes straight to the label, so that the fit runs once, in setString, after the font, size
    // and text are all in place.
    text->label_->setFontName(font);
    text->label_->setFontSize(size);
    text->setString(content);
    return text;
}

bool Text::init() {
    Widget::init();
    label_ = Label::create();
    addProtectedChild(label_.get(), -1);
    // The base version only stores the flag; the override would fit the label as well, which the
    // next line does.
    Widget::ignoreContentAdaptWithSize(true);
    fitToLabel();
    return true;
}

// Callbacks, touch settings and the enabled state are not carried over; the copy has whatever
// createCloneInstance gave it.
Text* Text::clone() const {
    Text* copy = createCloneInstance();
    copy->copyTextProperties(*this);
    return copy;
}

void Text::copyTextProperties(const Text& other) {
    const Label& from = *other.label_;
    label_->setFontName(from.getFontName());
    label_->setFontSize(from.getFontSize());
    label_->setTextColor(from.getTextColor());
    label_->setDimensions(from.getDimensions().width, from.getDimensions().height);
    label_->setAlignment(from.getHorizontalAlignment(), from.getVerticalAlignment());
    label_->setOverflow(from.getOverflow());
    // Only effects that are on in the source are enabled below, so one the new instance already
    // had must be cleared first.
    label_->disableEffect();
    if (from.isOutlineEnabled())
        label_->enableOutline(from.getOutlineColor(), from.getOutlineSize());
    if (from.isShadowEnabled())
        label_->enableShadow(from.getShadowColor(), from.getShadowOffset(),
                             from.getShadowBlurRadius());
    label_->setString(from.getString());
    touchScaleChange_ = other.touchScaleChange_;
    // The flag goes before the size, because setContentSize runs onSizeChanged, which reads the
    // flag to decide whether the size becomes the label's area.
    Widget::ignoreContentAdaptWithSize(other.isIgnoreContentAdaptWithSize());
    if (!other.isIgnoreContentAdaptWithSize())
        Widget::setContentSize(other.getContentSize());
    fitToLabel();
    setAnchorPoint(other.getAnchorPoint());
    setPosition(other.getPosition());
    setScale(other.getScaleX(), other.getScaleY());
    setRotation(other.getRotation());
    setVisible(other.isVisible());
    setColor(other.getColor());
    setOpacity(other.getOpacity());
    setCascadeColorEnabled(other.isCascadeColorEnabled());
    setCascadeOpacityEnabled(other.isCascadeOpacityEnabled());
    setName(other.getName());
}

// The widget takes the label's size when it ignores its own content size or when the label has no
// set width. Otherwise the widget keeps its size and only the label is centred again.
void Text::fitToLabel() {
    if (isIgnoreContentAdaptWithSize() || label_->getDimensions().width <= 0) {
        Widget::setContentSize(label_->getContentSize());
    }
    const Size size = getContentSize();
    label_->setPosition(size.width / 2, size.height / 2);
}

void Text::setString(const std::string& text) {
    label_->setString(text);
    fitToLabel();
}

void Text::setFontName(const std::string& font) {
    label_->setFontName(font);
    fitToLabel();
}

void Text::setFontSize(float size) {
    label_->setFontSize(size);
    fitToLabel();
}

void Text::setTextColor(const Color4B& color) {
    label_->setTextColor(color);
}

void Text::setTextAreaSize(const Size& size) {
    label_->setDimensions(size.width, size.height);
    fitToLabel();
}

void Text::setTextHorizontalAlignment(TextHAlignment h) {
    label_->setHorizontalAlignment(h);
}
void Text::setTextVerticalAlignment(TextVAlignment v) {
    label_->setVerticalAlignment(v);
}

void Text::enableShadow(const Color4B& color, const Size& offset, int blurRadius) {
    label_->enableShadow(color, offset, blurRadius);
    fitToLabel();
}

void Text::enableOutline(const Color4B& color, int size) {
    label_->enableOutline(color, size);
    fitToLabel();
}

void Text::disableEffect() {
    label_->disableEffect();
    fitToLabel();
}

void Text::ignoreContentAdaptWithSize(bool ignore) {
    Widget::ignoreContentAdaptWithSize(ignore);
    fitToLabel();
}

// Can run before init has made the label, hence the check. It is also reached from fitToLabel
// through Widget::setContentSize, so it must not call fitToLabel back.
void Text::onSizeChanged() {
    if (label_) {
        const Size size = getContentSize();
        if (!isIgnoreContentAdaptWithSize()) {
            label_->setDimensions(size.width, size.height);
        }
        label_->setPosition(size.width / 2, size.height / 2);
    }
}

void Text::onPressStateChangedToNormal() {
    if (touchScaleChange_) {
        label_->setScale(normalScale_);
    }
}

void Text::onPressStateChangedToPressed() {
    if (touchScaleChange_) {
        // Saved at press time, so a label scaled by other code returns to that scale: 1.5 becomes
        // 1.6 while pressed, then 1.5 again.
        normalScale_ = label_->getScale();
        label_->setScale(normalScale_ + 0.1f);
    }
}

}  // namespace stage
