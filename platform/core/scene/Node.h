#pragma once
// The element of the scene graph. A node stores position, anchor, scale,
// rotation and z-order; its node-to-parent matrix is a cache rebuilt when one
// of them changes. Children draw in local z-order (equal orders keep the
// order they were added in); negative ones draw behind their parent.
// Protected children belong to the node's own implementation (a button's
// renderers, a dialog's transition runner): they draw and run like
// children but are not listed among them.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/base/AffineTransform.h"
#include "platform/core/base/Color.h"
#include "platform/core/base/Ref.h"
#include "platform/core/base/RefPtr.h"

namespace stage {

class Action;
class ActionManager;
class Component;
class EventDispatcher;
class Renderer;
class Scene;
class Scheduler;
class Touch;

class Node : public Ref {
public:
    static constexpr int InvalidTag = -1;

    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // Hierarchy.
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int localZOrder);
    virtual void addChild(Node* child, int localZOrder, int tag);
    virtual void addChild(Node* child, int localZOrder, const std::string& name);
    virtual Node* getChildByTag(int tag) const;
    virtual Node* getChildByName(const std::string& name) const;
    template <typename T>
    T* getChildByName(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    virtual const std::vector<Node*>& getChildren() const { return children_; }
    virtual std::size_t getChildrenCount() const { return children_.size(); }
    Node* getParent() const { return parent_; }
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeChildByName(const std::string& name, bool cleanup = true);
    void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    virtual void removeFromParentAndCleanup(bool cleanup);
    virtual void reorderChild(Node* child, int localZOrder);
    virtual void sortAllChildren();

    void addProtectedChild(Node* child, int localZOrder = 0, int tag = InvalidTag);
    Node* getProtectedChildByTag(int tag) const;
    void removeProtectedChild(Node* child, bool cleanup = true);
    const std::vector<Node*>& getProtectedChildren() const { return protectedChildren_; }

    // Visits the subtree in drawing order (back to front), visible or not.
    void forEachInDrawOrder(const std::function<void(Node*)>& visitor);

    // Geometry, in the parent's coordinates.
    virtual void setPosition(const Vec2& position);
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    const Vec2& getPosition() const { return position_; }
    void setPositionX(float x) { setPosition(x, position_.y); }
    void setPositionY(float y) { setPosition(position_.x, y); }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    // A fraction of the parent's content size; resolved whenever drawn.
    void setPositionNormalized(const Vec2& position);
    Vec2 getPositionNormalized() const { return normalizedPosition_; }
    virtual void setAnchorPoint(const Vec2& anchor);
    const Vec2& getAnchorPoint() const { return anchorPoint_; }
    Vec2 getAnchorPointInPoints() const;
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }
    virtual void setRotation(float degrees);
    float getRotation() const { return rotation_; }
    virtual void setScale(float scale) { setScale(scale, scale); }
    virtual void setScale(float scaleX, float scaleY);
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScale() const { return scaleX_; }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    virtual void setLocalZOrder(int z);
    void setZOrder(int z) { setLocalZOrder(z); }
    int getLocalZOrder() const { return localZOrder_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    virtual bool isVisible() const { return visible_; }
    Rect getBoundingBox() const;

    const AffineTransform& getNodeToParentTransform() const;
    AffineTransform getParentToNodeTransform() const {
        return getNodeToParentTransform().inverse();
    }
    AffineTransform getNodeToWorldTransform() const;
    AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
    Vec2 convertToNodeSpace(const Vec2& world) const {
        return getWorldToNodeTransform().apply(world);
    }
    Vec2 convertToWorldSpace(const Vec2& local) const {
        return getNodeToWorldTransform().apply(local);
    }
    Vec2 convertToNodeSpaceAR(const Vec2& world) const;
    Vec2 convertToWorldSpaceAR(const Vec2& local) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;

    // Colour and opacity; with cascading on, a node multiplies its children's.
    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return realOpacity_; }
    std::uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return realColor_; }
    const Color3B& getDisplayedColor() const { return displayedColor_; }
    virtual void setCascadeOpacityEnabled(bool enabled);
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
    virtual void setCascadeColorEnabled(bool enabled);
    bool isCascadeColorEnabled() const { return cascadeColor_; }
    virtual void updateDisplayedOpacity(std::uint8_t parentOpacity);
    virtual void updateDisplayedColor(const Color3B& parentColor);

    // Identity.
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }
    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    // The member name a scene file bound this node under, for tools that
    // find nodes the way the screen's code knows them.
    void setMemberName(const std::string& name) { memberName_ = name; }
    const std::string& getMemberName() const { return memberName_; }
    void setUserData(void* data) { userData_ = data; }
    void* getUserData() const { return userData_; }
    virtual std::string getDescription() const;

    // Life cycle.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    bool isRunning() const { return running_; }
    // Stops actions and timers of the whole subtree.
    virtual void cleanup();
    Scene* getScene() const;

    // Timers and the per-frame update.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) { (void)dt; }
    void schedule(std::function<void(float)> callback, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, const std::string& key);
    void schedule(std::function<void(float)> callback, float interval, unsigned repeat, float delay,
                  const std::string& key);
    void scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key);
    void unschedule(const std::string& key);
    void unscheduleAllCallbacks();
    bool isScheduled(const std::string& key) const;

    // Actions.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    void stopAllActionsByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // Pausing stops this node's actions, timers and listeners (not its children's).
    virtual void pause();
    virtual void resume();
    bool isPaused() const { return paused_; }

    // Components, by name.
    bool addComponent(Component* component);
    bool removeComponent(const std::string& name);
    Component* getComponent(const std::string& name) const;
    void removeAllComponents();

    // Drawing.
    virtual void visit(Renderer& renderer, const AffineTransform& parentTransform,
                       bool parentDirty);
    virtual void draw(Renderer& renderer, const AffineTransform& transform) {
        (void)renderer;
        (void)transform;
    }

    static Scheduler* getScheduler();
    static ActionManager* getActionManager();
    static EventDispatcher* getEventDispatcher();

protected:
    // Called when displayed colour or opacity changed (sprites refresh their quads).
    virtual void onDisplayedColorChanged() {}
    virtual void onTransformChanged() {}
    void markTransformDirty();
    const AffineTransform& getWorldTransform() const { return worldTransform_; }
    void insertChild(std::vector<Node*>& list, Node* child, int localZOrder);
    void detachChild(std::vector<Node*>& list, Node* child, bool cleanup);

private:
    void resolveNormalizedPosition();
    void visitList(std::vector<Node*>& list, bool negative, Renderer& renderer, bool dirty);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;           // retained
    std::vector<Node*> protectedChildren_;  // retained
    std::vector<Component*> components_;    // retained
    bool childrenDirty_ = false;

    Vec2 position_;
    Vec2 normalizedPosition_;
    bool usesNormalizedPosition_ = false;
    Vec2 anchorPoint_;
    Size contentSize_;
    float rotation_ = 0.0f;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    int localZOrder_ = 0;
    std::uint32_t orderOfArrival_ = 0;
    bool visible_ = true;

    mutable AffineTransform transform_;
    mutable bool transformDirty_ = true;
    bool worldDirty_ = true;  // the cached world transform needs rebuilding
    AffineTransform worldTransform_;

    std::uint8_t realOpacity_ = 255;
    std::uint8_t displayedOpacity_ = 255;
    Color3B realColor_;
    Color3B displayedColor_;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;

    int tag_ = InvalidTag;
    std::string name_;
    std::string memberName_;
    void* userData_ = nullptr;
    bool running_ = false;
    bool paused_ = false;
};

}  // namespace stage
