#pragma once
// The base of the UI widgets: a node that can take touches. A press inside
// the widget (its hit test, the whole content rectangle by default) claims
// the touch and highlights the widget; moving out of it drops the
// highlight, and a release while highlighted is a click. With swallowing
// the claim hides the touch from what lies behind; with propagation the
// parent widget hears the phases too (a scroll view under a button does).
// Size and position can follow the parent's size in percent.
#include <functional>

#include "platform/core/base/RefPtr.h"
#include "platform/core/events/EventListenerTouchOneByOne.h"
#include "platform/core/scene/Node.h"

namespace stage {

class Touch;

class Widget : public Node {
public:
    enum class TouchEventType { Began, Moved, Ended, Canceled };
    enum class SizeType { Absolute, Percent };
    enum class PositionType { Absolute, Percent };
    enum class TextureResType { Local, Plist };
    enum class BrightStyle { None, Normal, Highlight };
    using ClickCallback = std::function<void(Ref*)>;
    using TouchCallback = std::function<void(Ref*, TouchEventType)>;
    using HitTester = std::function<bool(const Widget*, const Vec2& world)>;

    static Widget* create();
    ~Widget() override;
    bool init() override;

    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setBright(bool bright);
    bool isBright() const { return bright_; }
    void setHighlighted(bool highlighted);
    bool isHighlighted() const { return highlighted_; }
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    void setSwallowTouches(bool swallow);
    bool isSwallowTouches() const { return swallowTouches_; }
    void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
    bool isPropagateTouchEvents() const { return propagateTouchEvents_; }
    void setFocusEnabled(bool enabled) { focusEnabled_ = enabled; }
    bool isFocusEnabled() const { return focusEnabled_; }
    virtual void ignoreContentAdaptWithSize(bool ignore) { ignoreSize_ = ignore; }
    bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }

    void addClickEventListener(ClickCallback callback) { clickCallback_ = std::move(callback); }
    // What a tap on an enabled widget does, for the keyboard.
    void click();
    void addTouchEventListener(TouchCallback callback) { touchCallback_ = std::move(callback); }

    // True when the world point falls on the widget.
    virtual bool hitTest(const Vec2& world) const;
    void setHitTester(HitTester tester) { hitTester_ = std::move(tester); }
    // Whether every ancestor widget that clips would show the point.
    bool isClippingParentContainsPoint(const Vec2& world) const;

    void setSizeType(SizeType type);
    SizeType getSizeType() const { return sizeType_; }
    void setSizePercent(const Vec2& percent);
    Vec2 getSizePercent() const { return sizePercent_; }
    void setPositionType(PositionType type);
    PositionType getPositionType() const { return positionType_; }
    void setPositionPercent(const Vec2& percent);
    Vec2 getPositionPercent() const { return positionPercent_; }
    // Applies the percent size and position against the parent's size.
    void updateSizeAndPosition();
    void setClippingEnabled(bool clipping) { clipping_ = clipping; }
    bool isClippingEnabled() const { return clipping_; }

    void onEnter() override;
    void setContentSize(const Size& size) override;

    // Touch phases, public so a parent can be handed a child's touch.
    virtual bool onTouchBegan(Touch* touch, Event* event);
    virtual void onTouchMoved(Touch* touch, Event* event);
    virtual void onTouchEnded(Touch* touch, Event* event);
    virtual void onTouchCancelled(Touch* touch, Event* event);
    // A child's touch phase, for widgets that intercept (the scroll view).
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
        (void)type, (void)sender, (void)touch;
    }
    const Vec2& getTouchBeganPosition() const { return touchBegan_; }
    const Vec2& getTouchMovePosition() const { return touchMoved_; }
    const Vec2& getTouchEndPosition() const { return touchEnded_; }

protected:
    virtual void onPressStateChangedToNormal() {}
    virtual void onPressStateChangedToPressed() {}
    virtual void onPressStateChangedToDisabled() {}
    virtual void onSizeChanged() {}
    void updatePressState();
    void propagate(TouchEventType type, Touch* touch);
    void notifyTouch(TouchEventType type);
    Widget* getParentWidget() const;

    RefPtr<EventListenerTouchOneByOne> listener_;
    ClickCallback clickCallback_;
    TouchCallback touchCallback_;
    HitTester hitTester_;

private:
    bool enabled_ = true;
    bool bright_ = true;
    bool highlighted_ = false;
    bool touchEnabled_ = false;
    bool swallowTouches_ = true;
    bool propagateTouchEvents_ = true;
    bool focusEnabled_ = true;
    bool ignoreSize_ = false;
    bool clipping_ = false;
    SizeType sizeType_ = SizeType::Absolute;
    PositionType positionType_ = PositionType::Absolute;
    Vec2 sizePercent_;
    Vec2 positionPercent_;
    Vec2 touchBegan_, touchMoved_, touchEnded_;
};

}  // namespace stage
