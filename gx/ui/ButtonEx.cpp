/*
 * Runs a button whose pictures and added children live in an inner container widget. The
 * press-state hooks choose the visible picture, set its saturation and zoom or reset the
 * container. Zoom actions run on the invisible actionNode_ and are found again by their tag. Touch
 * handlers let the base button react first and then call the phase callback, with the current
 * touch and event readable only during that handler.
 */
#include "gx/ui/ButtonEx.h"

#include "gx/dialog/DialogComponent.h"
#include "gx/shader/Scale9SpriteWithHsv.h"
#include "platform/core/actions/ScaleBy.h"
#include "platform/core/actions/ScaleTo.h"
#include "platform/core/actions/TargetedAction.h"
#include "platform/core/base/Create.h"
#include "platform/core/events/Touch.h"

namespace gx::detail {

ButtonEx* ButtonEx::create() {
    auto* button = stage::makeAutoreleased<ButtonEx>();
    button->init();
    return button;
}

ButtonEx* ButtonEx::create(const std::string& normal, const std::string& pressed,
                           const std::string& disabled, TextureResType type) {
    ButtonEx* button = create();
    button->loadTextures(normal, pressed, disabled, type);
    return button;
}

const stage::Widget::HitTester& ButtonEx::getDefaultHitTester() {
    // Converting the point into the widget's own space lets a plain rectangle from the origin
    // serve even when the widget is scaled or rotated.
    static const HitTester tester = [](const stage::Widget* widget, const stage::Vec2& world) {
        const stage::Vec2 local = widget->convertToNodeSpace(world);
        const stage::Size& size = widget->getContentSize();
        return stage::Rect{0, 0, size.width, size.height}.containsPoint(local);
    };
    return tester;
}

bool ButtonEx::init() {
    // The container has to exist before the base init, because initRenderer adds the pictures to
    // it.
    container_ = stage::Widget::create();
    // The container neither swallows touches nor takes focus, leaving both to the button around
    // it.
    container_->setSwallowTouches(false);
    container_->setPropagateTouchEvents(true);
    container_->setFocusEnabled(false);
    // Percent values make the container follow the button: full size, placed at its midpoint.
    container_->setSizeType(SizeType::Percent);
    container_->setSizePercent({1, 1});
    container_->setPositionType(PositionType::Percent);
    container_->setPositionPercent({0.5f, 0.5f});
    addProtectedChild(container_.get());
    actionNode_ = stage::Node::create();
    actionNode_->setVisible(false);
    actionNode_->addComponent(dialog::DialogComponent::create());
    addProtectedChild(actionNode_.get());
    return stage::Button::init();
}

void ButtonEx::initRenderer() {
    normal_ = Scale9SpriteWithHsv::create();
    pressed_ = Scale9SpriteWithHsv::create();
    disabled_ = Scale9SpriteWithHsv::create();
    for (stage::Scale9Sprite* r : {normal_.get(), pressed_.get(), disabled_.get()}) {
        r->setRenderingType(stage::Scale9Sprite::RenderingType::Simple);
        // Order -2 keeps the pictures beneath children added at -1 or higher.
        container_->addProtectedChild(r, -2);
    }
    pressed_->setVisible(false);
    disabled_->setVisible(false);
}

Scale9SpriteWithHsv* ButtonEx::normalRenderer() const {
    // The unchecked cast relies on initRenderer having put a Scale9SpriteWithHsv in this slot.
    return static_cast<Scale9SpriteWithHsv*>(normal_.get());
}
Scale9SpriteWithHsv* ButtonEx::pressedRenderer() const {
    return static_cast<Scale9SpriteWithHsv*>(pressed_.get());
}

void ButtonEx::onSizeChanged() {
    // Covers a size change that arrives before init has made the container.
    if (container_) {
        container_->updateSizeAndPosition();
        layoutRenderers();
    }
}

void ButtonEx::setSaturation(float saturation) {
    saturation_ = saturation;
    // A disabled button may be showing this picture in grey, and writing the value now would bring
    // its colour back. The saved value is applied when the button returns to normal.
    if (isBright() && isEnabled()) {
        normalRenderer()->setSaturation(saturation);
    }
    pressedRenderer()->setSaturation(saturation);
}

void ButtonEx::setBrightness(float brightness) {
    // The press-state hooks never write brightness, so this value lasts across them.
    normalRenderer()->setBrightness(brightness);
}

void ButtonEx::pressedStateBrightness(float brightness) {
    pressedRenderer()->setBrightness(brightness);
}

void ButtonEx::zoomTo(float scale) {
    // Ends a zoom still under way, so that two actions never drive the same scale.
    actionNode_->stopAllActionsByTag(ZoomActionTag);
    // With the press action turned off the scale jumps straight to its target.
    if (!isPressedActionEnabled()) {
        container_->setScale(scale);
        return;
    }
    // The action runs on actionNode_ but scales the container. ScaleTo aims at an absolute scale,
    // so a zoom begun halfway through another still ends exactly at its target.
    auto* zoom = stage::TargetedAction::create(container_.get(),
                                               stage::ScaleTo::create(zoomingDuration_, scale));
    zoom->setTag(ZoomActionTag);
    actionNode_->runAction(zoom);
}

void ButtonEx::onPressStateChangedToNormal() {
    normal_->setVisible(true);
    pressed_->setVisible(false);
    disabled_->setVisible(false);
    // Undoes the saturation 0 that the disabled state may have left on this picture.
    normalRenderer()->setSaturation(saturation_);
    zoomTo(1.0f);
}

void ButtonEx::onPressStateChangedToPressed() {
    // Without a pressed picture of its own the button keeps showing the normal one.
    const bool own = isPressedLoaded();
    normal_->setVisible(!own);
    pressed_->setVisible(own);
    disabled_->setVisible(false);
    (own ? pressedRenderer() : normalRenderer())->setSaturation(saturation_);
    // The zoom scale is an increment: 0.1 enlarges the container to 1.1.
    zoomTo(1.0f + getZoomScale());
}

void ButtonEx::onPressStateChangedToDisabled() {
    const bool own = isDisabledLoaded();
    normal_->setVisible(!own);
    pressed_->setVisible(false);
    disabled_->setVisible(own);
    if (!own) {
        normalRenderer()->setSaturation(0.0f);
    }
    // A zoom left running would overwrite the reset below, which takes effect at once without
    // animation.
    actionNode_->stopAllActionsByTag(ZoomActionTag);
    container_->setScale(1.0f);
}

void ButtonEx::addChild(stage::Node* child, int localZOrder) {
    container_->addChild(child, localZOrder);
}
stage::Node* ButtonEx::getChildByTag(int tag) const {
    return container_->getChildByTag(tag);
}
stage::Node* ButtonEx::getChildByName(const std::string& name) const {
    return container_->getChildByName(name);
}
const std::vector<stage::Node*>& ButtonEx::getChildren() const {
    return container_->getChildren();
}
std::size_t ButtonEx::getChildrenCount() const {
    return container_->getChildrenCount();
}
void ButtonEx::removeChild(stage::Node* child, bool cleanup) {
    container_->removeChild(child, cleanup);
}
void ButtonEx::removeAllChildrenWithCleanup(bool cleanup) {
    container_->removeAllChildrenWithCleanup(cleanup);
}
void ButtonEx::reorderChild(stage::Node* child, int localZOrder) {
    container_->reorderChild(child, localZOrder);
}
void ButtonEx::sortAllChildren() {
    // Both levels are sorted: the button holds the container and actionNode_, the container holds
    // the pictures and added children.
    stage::Button::sortAllChildren();
    if (container_) {
        container_->sortAllChildren();
    }
}

void ButtonEx::setCascadeColorEnabled(bool enabled) {
    stage::Button::setCascadeColorEnabled(enabled);
    // Colour has to pass through the container to reach the pictures, so both levels get the same
    // setting. The guard allows a call before init.
    if (container_) {
        container_->setCascadeColorEnabled(enabled);
    }
}

void ButtonEx::setCascadeOpacityEnabled(bool enabled) {
    stage::Button::setCascadeOpacityEnabled(enabled);
    if (container_) {
        container_->setCascadeOpacityEnabled(enabled);
    }
}

bool ButtonEx::hitTest(const stage::Vec2& world) const {
    // Asks the container, whose scale changes with the zoom, instead of the button's own fixed
    // frame.
    return container_->hitTest(world);
}

void ButtonEx::remember(stage::Touch* touch, stage::Event* event) {
    currentTouch_ = touch;
    currentEvent_ = event;
}

bool ButtonEx::onTouchBegan(stage::Touch* touch, stage::Event* event) {
    // A handler may drop the last outside reference to this button; the extra one keeps the
    // members used below alive until return.
    stage::RefPtr<ButtonEx> keep(this);
    // Set before the base call, so handlers run inside it can already read the current touch.
    remember(touch, event);
    const bool claimed = stage::Button::onTouchBegan(touch, event);
    // A touch the base button declines never reaches the callback.
    if (claimed && began_) {
        began_(touch, event);
    }
    // Cleared so that the getters do not return pointers kept past the event.
    remember(nullptr, nullptr);
    return claimed;
}

void ButtonEx::onTouchMoved(stage::Touch* touch, stage::Event* event) {
    // Reports without movement are dropped before the base button or the callback sees them.
    if (touch->getDelta().isZero()) {
        return;
    }
    stage::RefPtr<ButtonEx> keep(this);
    remember(touch, event);
    stage::Button::onTouchMoved(touch, event);
    if (moved_) {
        moved_(touch, event);
    }
    remember(nullptr, nullptr);
}

void ButtonEx::onTouchEnded(stage::Touch* touch, stage::Event* event) {
    stage::RefPtr<ButtonEx> keep(this);
    remember(touch, event);
    // The base finishes its own release handling before the ended callback runs.
    stage::Button::onTouchEnded(touch, event);
    if (ended_) {
        ended_(touch, event);
    }
    remember(nullptr, nullptr);
}

}  // namespace gx::detail
