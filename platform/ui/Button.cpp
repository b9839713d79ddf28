/*
 * Shows one of three pictures, for the normal, pressed and disabled states, with an optional title
 * over them. initRenderer() makes the three sprites, and loading a picture fills one, marks it as
 * loaded and lays everything out again. The press state handlers use those marks to choose the
 * visible sprite, with the normal picture standing in for a missing one. The sprites must exist
 * before a picture is loaded, so both create() functions run init() first.
 */
#include "platform/ui/Button.h"

#include "platform/core/actions/ScaleBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/base/Create.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/TextureCache.h"

namespace stage {
namespace {

// Returns null for an empty name or an image that cannot be loaded, which loadFrame() ignores. A
// Plist name is looked up among the cached sprite frames; any other is loaded as an image and used
// whole.
SpriteFrame* frameFor(const std::string& name, Widget::TextureResType type) {
    if (name.empty()) {
        return nullptr;
    }
    if (type == Widget::TextureResType::Plist) {
        return SpriteFrameCache::getInstance().getSpriteFrameByName(name);
    }
    Texture2D* texture = TextureCache::getInstance().addImage(name);
    if (texture == nullptr) {
        return nullptr;
    }
    return SpriteFrame::create(texture, Rect{0, 0, static_cast<float>(texture->getPixelsWide()),
                                             static_cast<float>(texture->getPixelsHigh())});
}

}  // namespace

Button* Button::create() {
    auto* button = makeAutoreleased<Button>();
    button->init();
    return button;
}

Button* Button::create(const std::string& normal, const std::string& pressed,
                       const std::string& disabled, TextureResType type) {
    Button* button = create();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

bool Button::init() {
    Widget::init();
    initRenderer();
    setTouchEnabled(true);
    return true;
}

void Button::initRenderer() {
    normal_ = Scale9Sprite::create();
    pressed_ = Scale9Sprite::create();
    disabled_ = Scale9Sprite::create();
    for (Scale9Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()}) {
        r->setRenderingType(Scale9Sprite::RenderingType::Simple);
        // The pictures sit at order -2 and the title at -1, which keeps the title in front of
        // them.
        rendererParent()->addProtectedChild(r, -2);
    }
    pressed_->setVisible(false);
    disabled_->setVisible(false);
}

void Button::loadTextures(const std::string& normal, const std::string& pressed,
                          const std::string& disabled, TextureResType type) {
    loadTextureNormal(normal, type);
    loadTexturePressed(pressed, type);
    loadTextureDisabled(disabled, type);
}

void Button::loadTextureNormal(const std::string& name, TextureResType type) {
    loadFrame(0, frameFor(name, type));
}
void Button::loadTexturePressed(const std::string& name, TextureResType type) {
    loadFrame(1, frameFor(name, type));
}
void Button::loadTextureDisabled(const std::string& name, TextureResType type) {
    loadFrame(2, frameFor(name, type));
}

// The state is 0 for normal, 1 for pressed and 2 for disabled, and indexes both arrays below. A
// null frame leaves the earlier picture and its loaded mark as they were.
void Button::loadFrame(int state, SpriteFrame* frame) {
    if (frame == nullptr) {
        return;
    }
    Scale9Sprite* renderers[3] = {normal_.get(), pressed_.get(), disabled_.get()};
    bool* loaded[3] = {&normalLoaded_, &pressedLoaded_, &disabledLoaded_};
    renderers[state]->setSpriteFrame(frame);
    *loaded[state] = true;
    // The normal picture gives the button its size, except in scale9 mode once the button has a
    // width. An 80 by 40 picture makes a plain button 80 by 40, while a scale9 button 300 wide
    // stays 300 and stretches it. To keep a size of its own, a button therefore needs scale9
    // enabled before the normal picture is loaded.
    if (state == 0 && (!scale9Enabled_ || getContentSize().width <= 0)) {
        setContentSize(frame->getOriginalSize());
    }
    // Needed even when the size did not change, as for a pressed picture, because the new frame
    // must be fitted to the button.
    layoutRenderers();
    updatePressState();
}

void Button::setScale9Enabled(bool enabled) {
    scale9Enabled_ = enabled;
    const auto type =
        enabled ? Scale9Sprite::RenderingType::Slice : Scale9Sprite::RenderingType::Simple;
    // Applied to all three sprites, loaded or not, so pictures loaded later are drawn the same
    // way.
    for (Scale9Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()}) {
        r->setRenderingType(type);
    }
}

void Button::setCapInsets(const Rect& insets) {
    for (Scale9Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()}) {
        r->setCapInsets(insets);
    }
}

void Button::ensureTitle() {
    // The title is made on first use, so a button without one carries no label. Each title setter
    // calls this first; the getters do not, and return a default instead.
    if (!title_) {
        title_ = Label::createWithTTF("", "", 14);
        rendererParent()->addProtectedChild(title_.get(), -1);
        layoutRenderers();
    }
}

void Button::setTitleText(const std::string& text) {
    ensureTitle();
    title_->setString(text);
}

std::string Button::getTitleText() const {
    return title_ ? title_->getString() : std::string();
}

void Button::setTitleFontName(const std::string& font) {
    ensureTitle();
    title_->setFontName(font);
}

void Button::setTitleFontSize(float size) {
    ensureTitle();
    title_->setFontSize(size);
}

float Button::getTitleFontSize() const {
    // Gives 0 while there is no title, although a new title starts at 14.
    return title_ ? title_->getFontSize() : 0.0f;
}

void Button::setTitleColor(const Color3B& color) {
    ensureTitle();
    // The title is always opaque; getTitleColor() drops the alpha again.
    title_->setTextColor(Color4B(color, 255));
}

Color3B Button::getTitleColor() const {
    if (!title_) {
        return Color3B::white();
    }
    const Color4B c = title_->getTextColor();
    return {c.r, c.g, c.b};
}

void Button::onSizeChanged() {
    layoutRenderers();
}

void Button::layoutRenderers() {
    Node* parent = rendererParent();
    // The size comes from the node that holds the sprites, so their centre is right in its
    // coordinates.
    const Size size = parent->getContentSize();
    const Vec2 centre{size.width / 2, size.height / 2};
    for (Scale9Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()}) {
        // The test allows a layout before initRenderer() has made the sprites.
        if (r) {
            r->setPreferredSize(size);
            r->setPosition(centre);
        }
    }
    // The title is only centred, never resized, so a long text may reach past the button.
    if (title_) {
        title_->setPosition(centre);
    }
}

void Button::onPressStateChangedToNormal() {
    normal_->setVisible(true);
    pressed_->setVisible(false);
    disabled_->setVisible(false);
    // Undoes the grey that the disabled state puts on the normal picture when it stands in.
    normal_->setState(Scale9Sprite::State::Normal);
    if (pressedActionEnabled_) {
        // An unfinished zoom is stopped by its tag so that two do not pull at the scale together;
        // actions with other tags go on.
        normal_->stopAllActionsByTag(ZoomActionTag);
        auto* zoom = ScaleTo::create(ZoomActionDuration, 1.0f);
        zoom->setTag(ZoomActionTag);
        normal_->runAction(zoom);
    } else {
        normal_->setScale(1.0f);
    }
}

void Button::onPressStateChangedToPressed() {
    const bool ownPicture = pressedLoaded_;
    normal_->setVisible(!ownPicture);
    pressed_->setVisible(ownPicture);
    disabled_->setVisible(false);
    // The zoom goes to whichever picture is visible. A zoomScale_ of 0.1 would take it to 1.1
    // times its size.
    Scale9Sprite* shown = ownPicture ? pressed_.get() : normal_.get();
    if (pressedActionEnabled_) {
        shown->stopAllActionsByTag(ZoomActionTag);
        auto* zoom = ScaleTo::create(ZoomActionDuration, 1.0f + zoomScale_);
        zoom->setTag(ZoomActionTag);
        shown->runAction(zoom);
    }
}

void Button::onPressStateChangedToDisabled() {
    const bool ownPicture = disabledLoaded_;
    normal_->setVisible(!ownPicture);
    pressed_->setVisible(false);
    disabled_->setVisible(ownPicture);
    // Grey marks the button as disabled only when it has no picture for that state.
    if (!ownPicture) {
        normal_->setState(Scale9Sprite::State::Gray);
    }
    normal_->setScale(1.0f);
    pressed_->setScale(1.0f);
}

}  // namespace stage
