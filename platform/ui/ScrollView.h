#pragma once
// A clipped layout whose children sit on an inner container that the user
// drags within its bounds. Touches that start on a child button still
// scroll: the child hands its touch phases up, and a drag longer than a few
// points takes the touch from the child.
#include "platform/ui/Layout.h"

namespace stage {

class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };

    static ScrollView* create();

    void setDirection(Direction direction) { direction_ = direction; }
    Direction getDirection() const { return direction_; }
    void setInnerContainerSize(const Size& size);
    Size getInnerContainerSize() const { return inner_->getContentSize(); }
    Layout* getInnerContainer() const { return inner_.get(); }
    void jumpToTop();
    void jumpToBottom();
    void setInnerContainerPosition(const Vec2& position);
    Vec2 getInnerContainerPosition() const { return inner_->getPosition(); }

    void addChild(Node* child, int localZOrder) override;
    using Layout::addChild;
    const std::vector<Node*>& getChildren() const override { return inner_->getChildren(); }
    std::size_t getChildrenCount() const override { return inner_->getChildrenCount(); }
    Node* getChildByName(const std::string& name) const override {
        return inner_->getChildByName(name);
    }
    Node* getChildByTag(int tag) const override { return inner_->getChildByTag(tag); }
    void removeChild(Node* child, bool cleanup = true) override {
        inner_->removeChild(child, cleanup);
    }

    bool onTouchBegan(Touch* touch, Event* event) override;
    void onTouchMoved(Touch* touch, Event* event) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

protected:
    void onSizeChanged() override;

private:
    void dragBy(Vec2 delta);

    RefPtr<Layout> inner_;
    Direction direction_ = Direction::Vertical;
    bool dragging_ = false;
};

}  // namespace stage
