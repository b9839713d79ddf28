/*
 * Builds the common frame of a full-screen ad and brings its ways of closing together in one
 * callback. initCard makes the veil, panel, tag and close button and starts the opening pop; it
 * has to run before the card enters a scene, because onEnter and panelCentre use the panel. A
 * click on the button and a release of Back or Escape both end in close, which leaves the removal
 * of the card to whoever set the callback.
 */
#include "platform/plugin/ads/AdCard.h"

#include "platform/core/actions/ActionEase.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/scene/Director.h"
#include "platform/plugin/ads/AdStyle.h"
#include "platform/plugin/ads/AdTexts.h"
#include "platform/render/LayerColor.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/text/Label.h"

namespace veltro::plugin::ads {

using stage::Vec2;

stage::Sprite* AdCard::picture(const std::string& frame) {
    if (auto* found = stage::SpriteFrameCache::getInstance().getSpriteFrameByName(frame)) {
        return stage::Sprite::createWithSpriteFrame(found);
    }
    return stage::Sprite::create();
}

stage::Label* AdCard::text(const std::string& key, const std::string& font, float size,
                           const stage::Color4B& colour) {
    auto* label = stage::Label::createWithTTF(AdTexts::get(key), font, size);
    label->setTextColor(colour);
    label->setAnchorPoint({0.5f, 0.5f});
    return label;
}

bool AdCard::initCard(const std::string& name, const stage::Size& panelSize) {
    Widget::init();
    setName(name);
    const stage::Size window = stage::Director::getInstance().getWinSize();
    // With its anchor in the corner and the window's size, the card covers the window from its
    // parent's origin and needs no position.
    setAnchorPoint({0, 0});
    setContentSize(window);
    // The veil claims every touch that the panel's buttons leave.
    setTouchEnabled(true);
    setSwallowTouches(true);
    addChild(stage::LayerColor::create(style::Backdrop, window.width, window.height));

    panel_ = stage::Scale9Sprite::create();
    panel_->setSpriteFrame(
        stage::SpriteFrameCache::getInstance().getSpriteFrameByName(style::PanelFrame));
    panel_->setContentSize(panelSize);
    panel_->setAnchorPoint({0.5f, 0.5f});
    panel_->setPosition(window.width / 2, window.height / 2);
    panel_->setCascadeOpacityEnabled(true);
    addChild(panel_.get());

    auto* tag = text(style::TagKey, style::TitleFont, style::TagFontSize, style::GoldLight);
    tag->setAnchorPoint({0, 0.5f});
    // Heights count up from the panel's bottom edge, so the inset is taken off: on a panel 230
    // high the tag's middle lies at 230 - 18 = 212.
    tag->setPosition(style::TagInsetX, panelSize.height - style::TagInsetY);
    panel_->addChild(tag);

    closeButton_ =
        stage::Button::create(style::CloseFrame, "", "", stage::Widget::TextureResType::Plist);
    closeButton_->setName(style::CloseButtonName);
    closeButton_->setPressedActionEnabled(true);
    closeButton_->setScale(style::CloseButtonScale);
    if (!closeButton_->isNormalLoaded()) {
        // Without the sheets (headless runs) the button still has an area to press.
        closeButton_->setContentSize({style::PanelInset * 1.5f, style::PanelInset * 1.5f});
    }
    closeButton_->setAnchorPoint({0.5f, 0.5f});
    closeButton_->setPosition(panelSize.width - style::CloseButtonMargin,
                              panelSize.height - style::CloseButtonMargin);
    closeButton_->addClickEventListener([this](stage::Ref*) { close(); });
    panel_->addChild(closeButton_.get());

    // Opening pops the panel in from slightly smaller.
    panel_->setScale(style::CardPopStartScale);
    // Grows from 0.8 to 1 in 0.2 seconds; the easing carries the scale slightly past 1 before it
    // settles.
    panel_->runAction(stage::ActionEase::backOut(stage::ScaleTo::create(style::CardPopSeconds, 1)));
    return true;
}

Vec2 AdCard::panelCentre() const {
    const stage::Size size = panel_->getContentSize();
    return {size.width / 2, size.height / 2};
}

void AdCard::onEnter() {
    Widget::onEnter();
    // Carried to a new scene mid-pop, the old scene's clean-up stopped the pop.
    if (panel_->getNumberOfRunningActions() == 0) {
        // On the first entry the pop from initCard still counts as running, so the scale is left
        // to it.
        panel_->setScale(1);
    }
    // onEnter runs again in each scene the card is carried to; the listener is made once and kept.
    if (!keys_) {
        keys_ = stage::EventListenerKeyboard::create();
        keys_->onKeyReleased = [this](stage::KeyCode key, stage::Event* event) {
            if (key == stage::KeyCode::Back || key == stage::KeyCode::Escape) {
                // Keeps the same key release from reaching the listeners behind this one.
                event->stopPropagation();
                close();
            }
        };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys_.get(), this);
    }
}

void AdCard::close() {
    // The callback usually removes this card; keep it alive until it returns.
    stage::RefPtr<AdCard> self(this);
    // Without a callback nothing happens and the card stays up.
    if (onClose_) {
        onClose_();
    }
}

}  // namespace veltro::plugin::ads
