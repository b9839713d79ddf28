/*
 * Turns touches into a highlight, callbacks and clicks, and works out sizes and positions given in
 * percent of the parent. setTouchEnabled registers a listener that forwards the touch phases to
 * the virtual handlers; these update the highlight, tell the parent widget, and then call the
 * widget's own callbacks. Any change of the enabled, bright or highlighted flag ends in
 * updatePressState, which picks one hook for subclasses to draw. Percent values are applied again
 * on entering the scene and when a parent widget's size is set.
 */
#include "platform/ui/Widget.h"

#include "platform/core/base/Create.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/Touch.h"

namespace stage {

Widget* Widget::create() {
    auto* widget = makeAutoreleased<Widget>();
    widget->init();
    return widget;
}

bool Widget::init() {
    setAnchorPoint(Vec2::middle());
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

// The listener's lambdas hold a bare this pointer, so the dispatcher must let go of the listener
// before the widget is gone.
Widget::~Widget() {
    if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
    }
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    updatePressState();
}

// Changes the look only: a widget that is not bright still takes touches and clicks, as
// onTouchBegan does not ask for this flag.
void Widget::setBright(bool bright) {
    bright_ = bright;
    updatePressState();
}

void Widget::setHighlighted(bool highlighted) {
    // Touch moves set the same value over and over. Without this return the pressed hook would run
    // each time, and Text would save its enlarged scale as the normal one.
    if (highlighted == highlighted_) {
        return;
    }
    highlighted_ = highlighted;
    updatePressState();
}

// Disabled or not bright wins over highlighted, so a press cannot change the look of a disabled
// widget.
void Widget::updatePressState() {
    if (!enabled_ || !bright_) {
        onPressStateChangedToDisabled();
    } else if (highlighted_) {
        onPressStateChangedToPressed();
    } else {
        onPressStateChangedToNormal();
    }
}

void Widget::setTouchEnabled(bool enabled) {
    // A second enable would replace listener_ while the first listener was still registered.
    if (enabled == touchEnabled_) {
        return;
    }
    touchEnabled_ = enabled;
    if (enabled) {
        listener_ = EventListenerTouchOneByOne::create();
        listener_->setSwallowTouches(swallowTouches_);
        listener_->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
        listener_->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
        listener_->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
        listener_->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
        getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener_.get(), this);
    } else if (listener_) {
        getEventDispatcher()->removeEventListener(listener_.get());
        listener_.reset();
    }
}

void Widget::setSwallowTouches(bool swallow) {
    swallowTouches_ = swallow;
    if (listener_) {
        listener_->setSwallowTouches(swallow);
    }
}

bool Widget::hitTest(const Vec2& world) const {
    // A custom tester replaces the rectangle test entirely; it gets the world point, not a local
    // one.
    if (hitTester_) {
        return hitTester_(this, world);
    }
    const Vec2 local = convertToNodeSpace(world);
    const Size& size = getContentSize();
    return Rect{0, 0, size.width, size.height}.containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& world) const {
    // The walk starts at the parent, so the widget's own clipping flag plays no part. Plain nodes
    // and widgets that do not clip are passed over.
    for (Node* p = getParent(); p != nullptr; p = p->getParent()) {
        auto* w = dynamic_cast<Widget*>(p);
        if (w && w->isClippingEnabled()) {
            const Vec2 local = w->convertToNodeSpace(world);
            const Size& size = w->getContentSize();
            if (!Rect{0, 0, size.width, size.height}.containsPoint(local)) {
                return false;
            }
        }
    }
    return true;
}

Widget* Widget::getParentWidget() const {
    return dynamic_cast<Widget*>(getParent());
}

void Widget::propagate(TouchEventType type, Touch* touch) {
    if (!propagateTouchEvents_) {
        return;
    }
    if (Widget* parent = getParentWidget()) {
        parent->interceptTouchEvent(type, this, touch);
    }
}

// Skips the hit test, the visibility check and the highlight; only the enabled flag counts.
void Widget::click() {
    if (!enabled_) {
        return;
    }
    notifyTouch(TouchEventType::Began);
    notifyTouch(TouchEventType::Ended);
}

void Widget::notifyTouch(TouchEventType type) {
    // A callback may drop the last other reference to this widget; this one keeps it alive until
    // clickCallback_ has been looked at and run.
    RefPtr<Widget> keep(this);
    if (touchCallback_) {
        touchCallback_(this, type);
    }
    if (type == TouchEventType::Ended && clickCallback_) {
        clickCallback_(this);
    }
}

namespace {

bool visibleUpToRoot(const Node* node) {
    for (; node != nullptr; node = node->getParent()) {
        if (!node->isVisible()) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool Widget::onTouchBegan(Touch* touch, Event*) {
    touchBegan_ = touch->getLocation();
    // A hidden ancestor or one that clips the point away refuses the touch, even when the point
    // lies within this widget. The start point is stored in either case.
    if (!enabled_ || !touchEnabled_ || !visibleUpToRoot(this) || !hitTest(touchBegan_) ||
        !isClippingParentContainsPoint(touchBegan_)) {
        return false;
    }
    setHighlighted(true);
    propagate(TouchEventType::Began, touch);
    notifyTouch(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
    touchMoved_ = touch->getLocation();
    // The highlight follows the finger, so sliding out and back in before the release still makes
    // a click.
    setHighlighted(hitTest(touchMoved_));
    propagate(TouchEventType::Moved, touch);
    notifyTouch(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch, Event*) {
    touchEnded_ = touch->getLocation();
    RefPtr<Widget> keep(this);
    propagate(TouchEventType::Ended, touch);
    // Read after propagate, so a parent that clears the highlight there turns the click into a
    // cancel, and before the next line clears it anyway.
    const bool click = highlighted_;
    setHighlighted(false);
    notifyTouch(click ? TouchEventType::Ended : TouchEventType::Canceled);
}

// Reports Canceled even while highlighted, and notifyTouch runs the click callback for Ended
// alone.
void Widget::onTouchCancelled(Touch* touch, Event*) {
    setHighlighted(false);
    propagate(TouchEventType::Canceled, touch);
    notifyTouch(TouchEventType::Canceled);
}

void Widget::setSizeType(SizeType type) {
    sizeType_ = type;
    updateSizeAndPosition();
}

void Widget::setSizePercent(const Vec2& percent) {
    sizePercent_ = percent;
    updateSizeAndPosition();
}

void Widget::setPositionType(PositionType type) {
    positionType_ = type;
    updateSizeAndPosition();
}

void Widget::setPositionPercent(const Vec2& percent) {
    positionPercent_ = percent;
    updateSizeAndPosition();
}

void Widget::updateSizeAndPosition() {
    // Without a parent there is nothing to take a percentage of; the stored values wait for
    // onEnter.
    if (getParent() == nullptr) {
        return;
    }
    const Size parent = getParent()->getContentSize();
    if (sizeType_ == SizeType::Percent) {
        // Percentages are fractions: {0.5, 0.25} in a 400 x 200 parent gives 200 x 50.
        Node::setContentSize({parent.width * sizePercent_.x, parent.height * sizePercent_.y});
        onSizeChanged();
    }
    if (positionType_ == PositionType::Percent) {
        setPosition(parent.width * positionPercent_.x, parent.height * positionPercent_.y);
    }
}

void Widget::onEnter() {
    updateSizeAndPosition();
    Node::onEnter();
}

void Widget::setContentSize(const Size& size) {
    Node::setContentSize(size);
    // Runs before the loop so that a subclass can adjust its own parts before the children work
    // out their percentages.
    onSizeChanged();
    for (Node* child : getChildren()) {
        if (auto* widget = dynamic_cast<Widget*>(child)) {
            widget->updateSizeAndPosition();
        }
    }
}

}  // namespace stage
