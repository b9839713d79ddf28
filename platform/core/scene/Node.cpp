/*
 * Implements the scene tree: ownership of children, cached transforms, inherited opacity and
 * colour, life-cycle hooks and the drawing walk. Children enter through insertChild and leave
 * through detachChild, which keep the reference count, parent pointer and running state in step.
 * Geometry setters mark transforms dirty; the matrices are rebuilt when asked for or when visit
 * reaches the node. Timers and actions live in the director's managers with the node as their
 * target: entering and exiting resumes or pauses them, and cleanup or destruction removes them.
 */
#include "platform/core/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/actions/ActionManager.h"
#include "platform/core/base/Create.h"
#include "platform/core/base/Log.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Component.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/core/scene/Scheduler.h"

namespace stage {
namespace {

std::uint32_t nextOrderOfArrival() {
    static std::uint32_t counter = 0;
    return ++counter;
}

}  // namespace

Node* Node::create() {
    return makeAutoreleased<Node>();
}

Node::Node() : orderOfArrival_(nextOrderOfArrival()) {}

// Components go first, while the children are still attached. Each child's parent pointer is
// cleared before its release, because a child retained elsewhere outlives this node. The managers
// must forget the node too, or they would go on calling callbacks that captured it.
Node::~Node() {
    for (Component* component : components_) {
        component->onRemove();
        component->setOwner(nullptr);
        component->release();
    }
    for (auto* list : {&children_, &protectedChildren_}) {
        for (Node* child : *list) {
            child->parent_ = nullptr;
            child->release();
        }
    }
    Director& director = Director::getInstance();
    director.getScheduler()->unscheduleAllForTarget(this);
    director.getActionManager()->removeAllActionsFromTarget(this);
    director.getEventDispatcher()->removeEventListenersForTarget(this);
}

Scheduler* Node::getScheduler() {
    return Director::getInstance().getScheduler();
}
ActionManager* Node::getActionManager() {
    return Director::getInstance().getActionManager();
}
EventDispatcher* Node::getEventDispatcher() {
    return Director::getInstance().getEventDispatcher();
}

// ---- hierarchy -------------------------------------------------------------

void Node::addChild(Node* child) {
    addChild(child, child ? child->localZOrder_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != nullptr || child == this) {
        STAGE_ASSERT_FAIL();
        return;
    }
    insertChild(children_, child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
    if (child) {
        child->setTag(tag);
    }
    addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    if (child) {
        child->setName(name);
    }
    addChild(child, localZOrder);
}

// Shared by ordinary and protected children. The parent link is set before the normalized position
// is resolved, which reads the parent's size, and the life-cycle hooks come last so that the child
// enters fully set up.
void Node::insertChild(std::vector<Node*>& list, Node* child, int localZOrder) {
    child->retain();
    list.push_back(child);
    child->parent_ = this;
    child->localZOrder_ = localZOrder;
    // A fresh arrival number puts the child after siblings of equal z order, even if it was
    // created earlier.
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenDirty_ = true;
    child->markTransformDirty();
    child->resolveNormalizedPosition();
    // Without cascading the child is given 255, which leaves its own opacity unchanged: 200 * 255
    // / 255 = 200.
    child->updateDisplayedOpacity(cascadeOpacity_ ? displayedOpacity_ : 255);
    child->updateDisplayedColor(cascadeColor_ ? displayedColor_ : Color3B::white());
    // A child added to a running node has missed the hooks of the scene's own start, so both are
    // called here.
    if (running_) {
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

// Exits the child while it is still linked, so its hooks can reach the parent and the scene, then
// unlinks and releases it. A child absent from the list is ignored. Without cleanup its timers and
// actions stay registered, paused by onExit if this node was running, and can continue when the
// child enters again.
void Node::detachChild(std::vector<Node*>& list, Node* child, bool cleanup) {
    auto it = std::find(list.begin(), list.end(), child);
    if (it == list.end()) {
        return;
    }
    if (running_) {
        child->onExitTransitionDidStart();
        child->onExit();
    }
    if (cleanup) {
        child->cleanup();
    }
    // The exit hooks may have changed the list; look the child up again.
    it = std::find(list.begin(), list.end(), child);
    if (it != list.end()) {
        list.erase(it);
        child->parent_ = nullptr;
        child->release();
    }
}

Node* Node::getChildByTag(int tag) const {
    auto it =
        std::find_if(children_.begin(), children_.end(), [tag](Node* n) { return n->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

Node* Node::getChildByName(const std::string& name) const {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&name](Node* n) { return n->name_ == name; });
    return it == children_.end() ? nullptr : *it;
}

void Node::removeChild(Node* child, bool cleanup) {
    detachChild(children_, child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
    if (Node* child = getChildByTag(tag)) {
        removeChild(child, cleanup);
    }
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
    if (Node* child = getChildByName(name)) {
        removeChild(child, cleanup);
    }
}

// Takes from the back, so erasing shifts no elements, and rereads the list each time because exit
// hooks may alter it.
void Node::removeAllChildrenWithCleanup(bool cleanup) {
    while (!children_.empty()) {
        removeChild(children_.back(), cleanup);
    }
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_ == nullptr) {
        return;
    }
    // A node does not record which of the parent's two lists holds it, so the ordinary one is
    // searched first.
    auto& siblings = parent_->children_;
    if (std::find(siblings.begin(), siblings.end(), this) != siblings.end()) {
        parent_->removeChild(this, cleanup);
    } else {
        parent_->removeProtectedChild(this, cleanup);
    }
}

// Renumbers the child even when z is unchanged, so it moves to the end of its z group at the next
// sort.
void Node::reorderChild(Node* child, int localZOrder) {
    if (child == nullptr || child->parent_ != this) {
        STAGE_ASSERT_FAIL();
        return;
    }
    child->localZOrder_ = localZOrder;
    child->orderOfArrival_ = nextOrderOfArrival();
    childrenDirty_ = true;
}

// With a parent this goes through reorderChild, so the sibling lists are marked for sorting;
// without one the value waits until the one-argument addChild reads it.
void Node::setLocalZOrder(int z) {
    if (parent_) {
        parent_->reorderChild(this, z);
    } else {
        localZOrder_ = z;
    }
}

void Node::sortAllChildren() {
    if (!childrenDirty_) {
        return;
    }
    // Lower z first, earlier arrival on ties. Arrival numbers differ between nodes, so the result
    // is fixed although std::sort is not stable: (z 0, arrival 5), (z -1, arrival 9), (z 0,
    // arrival 2) ends as arrivals 9, 2, 5.
    auto before = [](const Node* a, const Node* b) {
        return a->localZOrder_ != b->localZOrder_ ? a->localZOrder_ < b->localZOrder_
                                                  : a->orderOfArrival_ < b->orderOfArrival_;
    };
    std::sort(children_.begin(), children_.end(), before);
    std::sort(protectedChildren_.begin(), protectedChildren_.end(), before);
    childrenDirty_ = false;
}

void Node::addProtectedChild(Node* child, int localZOrder, int tag) {
    if (child == nullptr || child->parent_ != nullptr) {
        STAGE_ASSERT_FAIL();
        return;
    }
    child->setTag(tag);
    insertChild(protectedChildren_, child, localZOrder);
}

Node* Node::getProtectedChildByTag(int tag) const {
    auto it = std::find_if(protectedChildren_.begin(), protectedChildren_.end(),
                           [tag](Node* n) { return n->tag_ == tag; });
    return it == protectedChildren_.end() ? nullptr : *it;
}

void Node::removeProtectedChild(Node* child, bool cleanup) {
    detachChild(protectedChildren_, child, cleanup);
}

// Follows the same order as visit but includes hidden nodes, because visible_ is not checked.
// Children with negative z come before the node and the rest after it; within each half, protected
// children precede ordinary ones.
void Node::forEachInDrawOrder(const std::function<void(Node*)>& visitor) {
    sortAllChildren();
    auto part = [&](const std::vector<Node*>& list, bool negative) {
        for (Node* child : std::vector<Node*>(list)) {
            if ((child->localZOrder_ < 0) == negative) {
                child->forEachInDrawOrder(visitor);
            }
        }
    };
    part(protectedChildren_, true);
    part(children_, true);
    visitor(this);
    part(protectedChildren_, false);
    part(children_, false);
}

// ---- geometry --------------------------------------------------------------

void Node::markTransformDirty() {
    // Two flags are needed because the local matrix is rebuilt on request while the world matrix
    // is refreshed only in visit; clearing one must not hide the change from the other.
    transformDirty_ = true;
    worldDirty_ = true;
    onTransformChanged();
}

void Node::setPosition(const Vec2& position) {
    position_ = position;
    // An explicit position ends normalized mode; otherwise the next parent resize would overwrite
    // it.
    usesNormalizedPosition_ = false;
    markTransformDirty();
}

void Node::setPositionNormalized(const Vec2& position) {
    normalizedPosition_ = position;
    usesNormalizedPosition_ = true;
    resolveNormalizedPosition();
}

// Turns a fraction of the parent's content size into a position: (0.5, 0.25) in a 200 x 100 parent
// gives (100, 25). Without a parent nothing happens until insertChild calls it again.
void Node::resolveNormalizedPosition() {
    if (!usesNormalizedPosition_ || parent_ == nullptr) {
        return;
    }
    const Size& size = parent_->getContentSize();
    position_ = {normalizedPosition_.x * size.width, normalizedPosition_.y * size.height};
    markTransformDirty();
}

void Node::setAnchorPoint(const Vec2& anchor) {
    anchorPoint_ = anchor;
    markTransformDirty();
}

Vec2 Node::getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // The anchor is a fraction of the size, so a resize changes the translation part of the
    // transform.
    markTransformDirty();
    for (Node* child : children_) {
        child->resolveNormalizedPosition();
    }
}

void Node::setRotation(float degrees) {
    rotation_ = degrees;
    markTransformDirty();
}

void Node::setScale(float scaleX, float scaleY) {
    scaleX_ = scaleX;
    scaleY_ = scaleY;
    markTransformDirty();
}

// Rebuilds the cached matrix only when it has been marked dirty. Scale applies first, then
// rotation, and the translation is chosen so that the anchor point lands on position_. With size
// 100 x 50, anchor (0.5, 0.5), scale 2 and no rotation, the anchor is (50, 25) and a = d = 2, so
// position (300, 200) gives tx = 300 - 100 = 200 and ty = 200 - 50 = 150.
const AffineTransform& Node::getNodeToParentTransform() const {
    if (transformDirty_) {
        // Rotation is clockwise in degrees, as on screen with y up.
        const float radians = -rotation_ * std::numbers::pi_v<float> / 180.0f;
        const float cosine = std::cos(radians);
        const float sine = std::sin(radians);
        const Vec2 anchor = getAnchorPointInPoints();
        transform_.a = cosine * scaleX_;
        transform_.b = sine * scaleX_;
        transform_.c = -sine * scaleY_;
        transform_.d = cosine * scaleY_;
        transform_.tx = position_.x - transform_.a * anchor.x - transform_.c * anchor.y;
        transform_.ty = position_.y - transform_.b * anchor.x - transform_.d * anchor.y;
        transformDirty_ = false;
    }
    return transform_;
}

// Multiplies the local matrices up to the root instead of using worldTransform_, so moves made
// since the last draw are included. Each parent goes on the left, which makes the child's
// transform apply first.
AffineTransform Node::getNodeToWorldTransform() const {
    AffineTransform t = getNodeToParentTransform();
    for (const Node* p = parent_; p != nullptr; p = p->parent_) {
        t = p->getNodeToParentTransform() * t;
    }
    return t;
}

// The result is measured from the anchor point: in a 100 x 50 node anchored at its middle,
// node-space (60, 30) becomes (10, 5).
Vec2 Node::convertToNodeSpaceAR(const Vec2& world) const {
    return convertToNodeSpace(world) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& local) const {
    return convertToWorldSpace(local + getAnchorPointInPoints());
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return convertToNodeSpace(touch->getLocation());
}

Rect Node::getBoundingBox() const {
    return getNodeToParentTransform().apply(Rect{0, 0, contentSize_.width, contentSize_.height});
}

// ---- colour ----------------------------------------------------------------

void Node::setOpacity(std::uint8_t opacity) {
    realOpacity_ = opacity;
    const bool inherit = parent_ && parent_->cascadeOpacity_;
    updateDisplayedOpacity(inherit ? parent_->displayedOpacity_ : 255);
}

// Scales the node's own opacity by the parent's and rounds down: 128 under a parent at 128 shows
// as 16384 / 255 = 64. realOpacity_ stays as set, so the result can be recomputed whenever the
// parent changes. With cascading on, it is passed down both child lists.
void Node::updateDisplayedOpacity(std::uint8_t parentOpacity) {
    displayedOpacity_ = static_cast<std::uint8_t>(realOpacity_ * parentOpacity / 255);
    onDisplayedColorChanged();
    if (cascadeOpacity_) {
        for (auto* list : {&children_, &protectedChildren_}) {
            for (Node* child : *list) {
                child->updateDisplayedOpacity(displayedOpacity_);
            }
        }
    }
}

void Node::setColor(const Color3B& color) {
    realColor_ = color;
    const bool inherit = parent_ && parent_->cascadeColor_;
    updateDisplayedColor(inherit ? parent_->displayedColor_ : Color3B::white());
}

// Channels are scaled separately: a white parent changes nothing (100 * 255 / 255 = 100), while a
// parent channel of 0 removes that channel.
void Node::updateDisplayedColor(const Color3B& parent) {
    displayedColor_ = {static_cast<std::uint8_t>(realColor_.r * parent.r / 255),
                       static_cast<std::uint8_t>(realColor_.g * parent.g / 255),
                       static_cast<std::uint8_t>(realColor_.b * parent.b / 255)};
    onDisplayedColorChanged();
    if (cascadeColor_) {
        for (auto* list : {&children_, &protectedChildren_}) {
            for (Node* child : *list) {
                child->updateDisplayedColor(displayedColor_);
            }
        }
    }
}

// Children are refreshed at once: they take on this node's opacity when cascading starts and
// return to their own when it stops.
void Node::setCascadeOpacityEnabled(bool enabled) {
    if (cascadeOpacity_ == enabled) {
        return;
    }
    cascadeOpacity_ = enabled;
    for (auto* list : {&children_, &protectedChildren_}) {
        for (Node* child : *list) {
            child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
        }
    }
}

void Node::setCascadeColorEnabled(bool enabled) {
    if (cascadeColor_ == enabled) {
        return;
    }
    cascadeColor_ = enabled;
    for (auto* list : {&children_, &protectedChildren_}) {
        for (Node* child : *list) {
            child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::white());
        }
    }
}

std::string Node::getDescription() const {
    return "<Node | tag = " + std::to_string(tag_) + ", name = " + name_ + ">";
}

// ---- life cycle ------------------------------------------------------------

namespace {

void applyPause(Node* node, bool paused) {
    if (paused) {
        Node::getScheduler()->pauseTarget(node);
        Node::getActionManager()->pauseTarget(node);
    } else {
        Node::getScheduler()->resumeTarget(node);
        Node::getActionManager()->resumeTarget(node);
    }
}

}  // namespace

void Node::onEnter() {
    running_ = true;
    // A node that was paused explicitly stays paused on entering; otherwise timers and actions
    // registered beforehand start now.
    applyPause(this, paused_);
    for (auto* list : {&protectedChildren_, &children_}) {
        // Iterates a copy because a child's onEnter may change this node's lists.
        for (Node* child : std::vector<Node*>(*list)) {
            child->onEnter();
        }
    }
}

void Node::onEnterTransitionDidFinish() {
    for (auto* list : {&protectedChildren_, &children_}) {
        for (Node* child : std::vector<Node*>(*list)) {
            child->onEnterTransitionDidFinish();
        }
    }
}

void Node::onExitTransitionDidStart() {
    for (auto* list : {&protectedChildren_, &children_}) {
        for (Node* child : std::vector<Node*>(*list)) {
            child->onExitTransitionDidStart();
        }
    }
}

// Children leave before the node itself, the reverse of onEnter. paused_ is left alone, so a later
// onEnter restores the state the node had.
void Node::onExit() {
    for (auto* list : {&protectedChildren_, &children_}) {
        for (Node* child : std::vector<Node*>(*list)) {
            child->onExit();
        }
    }
    running_ = false;
    applyPause(this, true);
}

// Drops the actions and timers of the whole subtree, so they do not resume if the node is added
// again. Children, components and event listeners stay.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    for (auto* list : {&protectedChildren_, &children_}) {
        for (Node* child : std::vector<Node*>(*list)) {
            child->cleanup();
        }
    }
}

Scene* Node::getScene() const {
    const Node* root = this;
    while (root->parent_) {
        root = root->parent_;
    }
    return dynamic_cast<Scene*>(const_cast<Node*>(root));
}

void Node::pause() {
    paused_ = true;
    applyPause(this, true);
}

void Node::resume() {
    paused_ = false;
    // A node that is not running stays halted here; with the flag cleared, its next onEnter starts
    // it.
    applyPause(this, !running_);
}

// ---- timers ----------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    getScheduler()->scheduleUpdate(this, priority, paused_ || !running_,
                                   [this](float dt) { update(dt); });
}

void Node::unscheduleUpdate() {
    getScheduler()->unscheduleUpdate(this);
}

void Node::schedule(std::function<void(float)> callback, const std::string& key) {
    schedule(std::move(callback), 0.0f, Scheduler::RepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, const std::string& key) {
    schedule(std::move(callback), interval, Scheduler::RepeatForever, 0.0f, key);
}

void Node::schedule(std::function<void(float)> callback, float interval, unsigned repeat,
                    float delay, const std::string& key) {
    getScheduler()->schedule(std::move(callback), this, interval, repeat, delay,
                             paused_ || !running_, key);
}

void Node::scheduleOnce(std::function<void(float)> callback, float delay, const std::string& key) {
    schedule(std::move(callback), 0.0f, 0, delay, key);
}

void Node::unschedule(const std::string& key) {
    getScheduler()->unschedule(key, this);
}

void Node::unscheduleAllCallbacks() {
    getScheduler()->unscheduleAllForTarget(this);
}

bool Node::isScheduled(const std::string& key) const {
    return getScheduler()->isScheduled(key, const_cast<Node*>(this));
}

// ---- actions ---------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        STAGE_ASSERT_FAIL();
        return nullptr;
    }
    // An action added before the node runs waits paused; onEnter resumes it unless the node itself
    // is paused.
    getActionManager()->addAction(action, this, paused_ || !running_);
    return action;
}

void Node::stopAllActions() {
    getActionManager()->removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    getActionManager()->removeAction(action);
}
void Node::stopActionByTag(int tag) {
    getActionManager()->removeActionByTag(tag, this);
}
void Node::stopAllActionsByTag(int tag) {
    getActionManager()->removeAllActionsByTag(tag, this);
}
Action* Node::getActionByTag(int tag) const {
    return getActionManager()->getActionByTag(tag, this);
}
std::size_t Node::getNumberOfRunningActions() const {
    return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- components ------------------------------------------------------------

bool Node::addComponent(Component* component) {
    // A component belongs to one node at a time, and its name must be unique on that node because
    // lookup and removal go by name.
    if (component == nullptr || component->getOwner() != nullptr ||
        getComponent(component->getName()) != nullptr) {
        STAGE_ASSERT_FAIL();
        return false;
    }
    component->retain();
    component->setOwner(this);
    components_.push_back(component);
    component->onAdd();
    return true;
}

bool Node::removeComponent(const std::string& name) {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&name](Component* c) { return c->getName() == name; });
    if (it == components_.end()) {
        return false;
    }
    Component* component = *it;
    // Unlisted before onRemove, so the hook no longer finds the component by name, while getOwner
    // still works until it returns.
    components_.erase(it);
    component->onRemove();
    component->setOwner(nullptr);
    component->release();
    return true;
}

Component* Node::getComponent(const std::string& name) const {
    auto it = std::find_if(components_.begin(), components_.end(),
                           [&name](Component* c) { return c->getName() == name; });
    return it == components_.end() ? nullptr : *it;
}

void Node::removeAllComponents() {
    while (!components_.empty()) {
        removeComponent(components_.back()->getName());
    }
}

// ---- drawing ---------------------------------------------------------------

void Node::visitList(std::vector<Node*>& list, bool negative, Renderer& renderer, bool dirty) {
    // Walks the list itself rather than a copy, so children must not be added or removed while
    // drawing.
    for (Node* child : list) {
        if ((child->localZOrder_ < 0) == negative) {
            child->visit(renderer, worldTransform_, dirty);
        }
    }
}

// Draws the subtree from back to front: children with negative z, the node, then the rest. The
// world matrix is recomputed only if the node or an ancestor changed, and the dirty flag is passed
// down so that unmoved children of a moved parent are updated too.
void Node::visit(Renderer& renderer, const AffineTransform& parentTransform, bool parentDirty) {
    if (!visible_) {
        // A hidden subtree is not walked, so a move of an ancestor must be
        // remembered here: the node is drawn from its cached world transform
        // once it shows again, while touches and boxes use the live one.
        worldDirty_ = worldDirty_ || parentDirty;
        return;
    }
    const bool dirty = parentDirty || worldDirty_;
    if (dirty) {
        worldTransform_ = parentTransform * getNodeToParentTransform();
        worldDirty_ = false;
    }
    sortAllChildren();
    visitList(protectedChildren_, true, renderer, dirty);
    visitList(children_, true, renderer, dirty);
    draw(renderer, worldTransform_);
    visitList(protectedChildren_, false, renderer, dirty);
    visitList(children_, false, renderer, dirty);
}

}  // namespace stage
