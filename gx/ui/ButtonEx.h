#pragma once
// The toolkit's button. Its pictures are HSV nine-slice sprites, so a
// disabled button without a disabled picture shows its normal one in grey
// (saturation 0) and a pressed one can be brightened. Everything sits in an
// inner container that zooms on press; the zoom runs on a node that
// dialogs do not pause, so a button that opens a dialog still settles.
// Children added to the button go into the container and zoom with it.
#include <functional>

#include "platform/ui/Button.h"

namespace stage {
class Event;
class Touch;
}  // namespace stage

namespace gx {
class Scale9SpriteWithHsv;
}

namespace gx::detail {

class ButtonEx : public stage::Button {
public:
    using TouchPhaseCallback = std::function<void(stage::Touch*, stage::Event*)>;

    static ButtonEx* create();
    static ButtonEx* create(const std::string& normal, const std::string& pressed = "",
                            const std::string& disabled = "",
                            TextureResType type = TextureResType::Local);
    bool init() override;
    std::string getDescription() const override { return "ButtonEx"; }
    static const HitTester& getDefaultHitTester();

    stage::Widget* getContainer() const { return container_.get(); }
    void setSaturation(float saturation);
    float getSaturation() const { return saturation_; }
    void setBrightness(float brightness);
    void pressedStateBrightness(float brightness);
    void setZoomingDuration(float seconds) { zoomingDuration_ = seconds; }
    float getZoomingDuration() const { return zoomingDuration_; }
    void setTouchBeganCallback(TouchPhaseCallback callback) { began_ = std::move(callback); }
    void setTouchMovedCallback(TouchPhaseCallback callback) { moved_ = std::move(callback); }
    void setTouchEndedCallback(TouchPhaseCallback callback) { ended_ = std::move(callback); }
    stage::Touch* getCurrentTouch() const { return currentTouch_; }
    stage::Event* getCurrentEvent() const { return currentEvent_; }

    // Children live in the container.
    void addChild(stage::Node* child, int localZOrder) override;
    using stage::Button::addChild;
    stage::Node* getChildByTag(int tag) const override;
    stage::Node* getChildByName(const std::string& name) const override;
    const std::vector<stage::Node*>& getChildren() const override;
    std::size_t getChildrenCount() const override;
    void removeChild(stage::Node* child, bool cleanup = true) override;
    void removeAllChildrenWithCleanup(bool cleanup) override;
    void reorderChild(stage::Node* child, int localZOrder) override;
    void sortAllChildren() override;
    void setCascadeColorEnabled(bool enabled) override;
    void setCascadeOpacityEnabled(bool enabled) override;
    bool hitTest(const stage::Vec2& world) const override;

    bool onTouchBegan(stage::Touch* touch, stage::Event* event) override;
    void onTouchMoved(stage::Touch* touch, stage::Event* event) override;
    void onTouchEnded(stage::Touch* touch, stage::Event* event) override;

    Scale9SpriteWithHsv* normalRenderer() const;
    Scale9SpriteWithHsv* pressedRenderer() const;

protected:
    void initRenderer() override;
    stage::Node* rendererParent() override { return container_.get(); }
    void onPressStateChangedToNormal() override;
    void onPressStateChangedToPressed() override;
    void onPressStateChangedToDisabled() override;
    void onSizeChanged() override;

private:
    void zoomTo(float scale);
    void remember(stage::Touch* touch, stage::Event* event);

    stage::RefPtr<stage::Widget> container_;
    stage::RefPtr<stage::Node> actionNode_;
    float saturation_ = 1.0f;
    float zoomingDuration_ = 0.05f;
    TouchPhaseCallback began_;
    TouchPhaseCallback moved_;
    TouchPhaseCallback ended_;
    stage::Touch* currentTouch_ = nullptr;
    stage::Event* currentEvent_ = nullptr;
};

}  // namespace gx::detail
