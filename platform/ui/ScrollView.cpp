/*
 * Scrolls by moving one inner container behind a clipping rectangle. Drags and jumps both end in
 * setInnerContainerPosition, which keeps the container covering the view. That only works while
 * the container is at least as large as the view, so both places that resize it raise each side to
 * the view's own.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>

#include "platform/core/base/Create.h"
#include "platform/core/events/Touch.h"

namespace stage {
namespace {

// A drag shorter than this is still a tap on the child under the finger.
constexpr float DragThreshold = 6.0f;

}  // namespace

ScrollView* ScrollView::create() {
    auto* view = makeAutoreleased<ScrollView>();
    view->init();
    view->setAnchorPoint(Vec2::zero());
    // Until this is set, onSizeChanged returns early; the methods that move or fill the container
    // need it in place.
    view->inner_ = Layout::create();
    view->addProtectedChild(view->inner_.get(), 1);
    view->setClippingEnabled(true);
    view->setTouchEnabled(true);
    return view;
}

void ScrollView::addChild(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::onSizeChanged() {
    if (!inner_) {
        return;
    }
    const Size size = getContentSize();
    const Size inner = inner_->getContentSize();
    // The container only grows here: a 300 x 500 one stays as it is when the view becomes 200
    // high, and widens when the view becomes 400 wide.
    inner_->setContentSize(
        {std::max(size.width, inner.width), std::max(size.height, inner.height)});
    // A new view size moves the scroll bounds, so the old position is clamped again.
    setInnerContainerPosition(inner_->getPosition());
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size own = getContentSize();
    inner_->setContentSize({std::max(own.width, size.width), std::max(own.height, size.height)});
    jumpToTop();
}

void ScrollView::setInnerContainerPosition(const Vec2& position) {
    const Size own = getContentSize();
    const Size inner = inner_->getContentSize();
    // With a view 200 high and a container 500 high, y runs from -300 (top showing) to 0 (bottom
    // showing). std::clamp needs its lower bound not above the upper one, hence the minimum
    // container size.
    inner_->setPosition(std::clamp(position.x, own.width - inner.width, 0.0f),
                        std::clamp(position.y, own.height - inner.height, 0.0f));
}

void ScrollView::jumpToTop() {
    setInnerContainerPosition(
        {inner_->getPositionX(), getContentSize().height - inner_->getContentSize().height});
}

void ScrollView::jumpToBottom() {
    setInnerContainerPosition({inner_->getPositionX(), 0});
}

void ScrollView::dragBy(Vec2 delta) {
    if (direction_ == Direction::Vertical) {
        delta.x = 0;
    } else if (direction_ == Direction::Horizontal) {
        delta.y = 0;
    }
    setInnerContainerPosition(inner_->getPosition() + delta);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
    dragging_ = false;
    return Layout::onTouchBegan(touch, event);
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
    Layout::onTouchMoved(touch, event);
    dragBy(touch->getDelta());
}

// Movement up to the threshold is not scrolled, and is not made up later: dragBy gets just the
// latest delta.
void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) {
    if (type == TouchEventType::Began) {
        dragging_ = false;
    } else if (type == TouchEventType::Moved) {
        if (!dragging_ &&
            touch->getLocation().distance(touch->getStartLocation()) > DragThreshold) {
            dragging_ = true;
            // The drag belongs to the list now, not to the button under it.
            sender->setHighlighted(false);
        }
        if (dragging_) {
            dragBy(touch->getDelta());
        }
    }
}

}  // namespace stage
