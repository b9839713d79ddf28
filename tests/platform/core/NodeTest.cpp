/*
 * Checks the node tree: geometry, inherited colour and opacity, draw order, lookup, lifecycle
 * hooks, components and lifetime. The tests run on the scene that StageFixture has already
 * started, so adding a node to scene_ makes it run at once, while a tree kept off the scene stays
 * idle. Parents keep their children alive; an autoreleased node without a parent is gone after the
 * next step.
 */
#include <cmath>

#include "StageFixture.h"
#include "platform/core/scene/Component.h"
#include "platform/core/scene/Node.h"

namespace {

using stage::Node;
using stage::Vec2;

// Leaves room for single-precision rounding in sines and cosines at coordinates of a few hundred.
constexpr float Eps = 1e-4f;

void expectNear(Vec2 actual, Vec2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Eps);
    EXPECT_NEAR(actual.y, expected.y, Eps);
}

class NodeTest : public StageFixture {};

TEST_F(NodeTest, TransformsPointsBothWays) {
    struct Case {
        const char* name;
        Vec2 position, anchor;
        float rotation, scaleX, scaleY;
        Vec2 local, world;
    };
    // The world point is position + turn(scale * (local - anchor * size)), with a size of 100 by
    // 100. In "scale about anchor" the local point (50, 50) is the anchor itself, so it lands on
    // the position whatever the scale. In "turn and move" the clockwise quarter turn takes (0, 10)
    // to (10, 0), and adding (5, 5) gives (15, 5).
    const Case cases[] = {
        {"plain translation", {10, 20}, {0, 0}, 0, 1, 1, {1, 1}, {11, 21}},
        {"centre anchor", {100, 100}, {0.5f, 0.5f}, 0, 1, 1, {0, 0}, {50, 50}},
        {"scale about anchor", {100, 100}, {0.5f, 0.5f}, 0, 2, 3, {50, 50}, {100, 100}},
        {"scale far corner", {0, 0}, {0, 0}, 0, 2, 3, {100, 100}, {200, 300}},
        {"clockwise quarter turn", {0, 0}, {0, 0}, 90, 1, 1, {10, 0}, {0, -10}},
        {"turn and move", {5, 5}, {0, 0}, 90, 1, 1, {0, 10}, {15, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto* node = Node::create();
        node->setContentSize({100, 100});
        node->setPosition(c.position);
        node->setAnchorPoint(c.anchor);
        node->setRotation(c.rotation);
        node->setScale(c.scaleX, c.scaleY);
        scene_->addChild(node);
        expectNear(node->convertToWorldSpace(c.local), c.world);
        expectNear(node->convertToNodeSpace(c.world), c.local);
        scene_->removeChild(node);
    }
}

TEST_F(NodeTest, NestedTransformsCompose) {
    auto* parent = Node::create();
    parent->setPosition(100, 50);
    parent->setScale(2);
    auto* child = Node::create();
    child->setPosition(10, 10);
    parent->addChild(child);
    scene_->addChild(parent);
    // The parent's scale applies to the child's position as well as to the point: x = 100 + 2 *
    // (10 + 1) = 122 and y = 50 + 2 * 10 = 70.
    expectNear(child->convertToWorldSpace({1, 0}), {122, 70});
    expectNear(child->convertToNodeSpace({122, 70}), {1, 0});
    // This form measures from the anchor point. The child was given no size, so its anchor is its
    // origin: 100 + 2 * 10 = 120.
    expectNear(child->convertToWorldSpaceAR({0, 0}), {120, 70});
}

TEST_F(NodeTest, BoundingBoxCoversRotatedContent) {
    auto* node = Node::create();
    node->setContentSize({40, 20});
    node->setAnchorPoint({0.5f, 0.5f});
    node->setPosition(100, 100);
    node->setRotation(90);
    // A quarter turn swaps 40 by 20 into 20 by 40, and turning about the centre leaves the middle
    // of the box on the position.
    const stage::Rect box = node->getBoundingBox();
    EXPECT_NEAR(box.size.width, 20, Eps);
    EXPECT_NEAR(box.size.height, 40, Eps);
    EXPECT_NEAR(box.getMidX(), 100, Eps);
    EXPECT_NEAR(box.getMidY(), 100, Eps);
}

TEST_F(NodeTest, NormalisedPositionFollowsParentSize) {
    auto* parent = Node::create();
    parent->setContentSize({200, 100});
    auto* child = Node::create();
    // Set while there is no parent to take a fraction of; joining one resolves it to 0.5 * 200 =
    // 100 and 0.25 * 100 = 25.
    child->setPositionNormalized({0.5f, 0.25f});
    parent->addChild(child);
    expectNear(child->getPosition(), {100, 25});
    // Resizing the parent is enough to move the child: 0.5 * 400 = 200 and 0.25 * 400 = 100.
    parent->setContentSize({400, 400});
    expectNear(child->getPosition(), {200, 100});
}

TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenEnabled) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child);
    child->setOpacity(128);
    parent->setOpacity(128);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // Switching the cascade on updates children that are already there: 128 * 128 / 255 is about
    // 64.
    parent->setCascadeOpacityEnabled(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 64);
    parent->setColor({255, 0, 128});
    child->setColor({128, 255, 255});
    EXPECT_EQ(child->getDisplayedColor(), (stage::Color3B{128, 255, 255}));
    // Each channel is multiplied on its own: 128 * 255 / 255 = 128, 255 * 0 / 255 = 0 and 255 *
    // 128 / 255 = 128.
    parent->setCascadeColorEnabled(true);
    EXPECT_EQ(child->getDisplayedColor(), (stage::Color3B{128, 0, 128}));
    parent->setCascadeOpacityEnabled(false);
    EXPECT_EQ(child->getDisplayedOpacity(), 128);
    // A child that joins later takes up the parent's colour on arrival, without another setColor.
    auto* late = Node::create();
    parent->addChild(late);
    EXPECT_EQ(late->getDisplayedColor(), (stage::Color3B{255, 0, 128}));
}

TEST_F(NodeTest, ChildrenSortByZOrderThenArrival) {
    auto* parent = Node::create();
    auto make = [parent](int z, const char* name) {
        auto* n = Node::create();
        n->setName(name);
        parent->addChild(n, z);
        return n;
    };
    make(1, "b");
    make(-1, "a");
    make(1, "c");
    Node* d = make(0, "d");
    // Changing the order after the child was added must sort it again, from the middle to the end.
    d->setLocalZOrder(2);
    std::string order;
    parent->forEachInDrawOrder(
        [&order, parent](Node* n) { order += n == parent ? "P" : n->getName(); });
    // Children with a negative order come before the parent and the others after it. The orders
    // are a -1, b 1, c 1 and d 2; b and c tie, so they keep the order in which they were added.
    EXPECT_EQ(order, "aPbcd");
}

TEST_F(NodeTest, LookupByTagAndNameAndRemoval) {
    auto* parent = Node::create();
    auto* child = Node::create();
    parent->addChild(child, 0, 7);
    child->setName("seven");
    EXPECT_EQ(parent->getChildByTag(7), child);
    EXPECT_EQ(parent->getChildByName("seven"), child);
    EXPECT_EQ(parent->getChildByTag(8), nullptr);
    parent->removeChildByTag(7);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(NodeTest, EnterAndExitHooksReachTheSubtree) {
    struct Probe : Node {
        std::string* log;
        explicit Probe(std::string* l) : log(l) {}
        void onEnter() override {
            *log += "e";
            Node::onEnter();
        }
        void onEnterTransitionDidFinish() override {
            *log += "f";
            Node::onEnterTransitionDidFinish();
        }
        void onExit() override {
            *log += "x";
            Node::onExit();
        }
    };
    std::string log;
    auto* outer = new Probe(&log);
    outer->autorelease();
    auto* inner = new Probe(&log);
    inner->autorelease();
    outer->addChild(inner);
    // Joining a parent that is not running itself calls no hook.
    EXPECT_EQ(log, "");
    scene_->addChild(outer);
    // Both nodes enter before either is told that the transition has finished.
    EXPECT_EQ(log, "eeff");
    EXPECT_TRUE(inner->isRunning());
    outer->removeFromParent();
    EXPECT_EQ(log, "eeffxx");
    EXPECT_FALSE(inner->isRunning());
}

TEST_F(NodeTest, ComponentsAttachByNameOnce) {
    struct Counter : stage::Component {
        int added = 0, removed = 0;
        void onAdd() override { ++added; }
        void onRemove() override { ++removed; }
    };
    auto* node = Node::create();
    stage::RefPtr<Counter> component(new Counter);
    // The new object starts with one reference and RefPtr adds its own. Dropping the first leaves
    // this RefPtr as the test's only hold, so the counters can still be read after the node lets
    // go of the component.
    component->release();
    component->setName("counter");
    EXPECT_TRUE(node->addComponent(component.get()));
    EXPECT_EQ(component->getOwner(), node);
    EXPECT_EQ(node->getComponent("counter"), component.get());
    EXPECT_TRUE(node->removeComponent("counter"));
    // Nothing is left under that name, so the answer is false and onRemove does not run again.
    EXPECT_FALSE(node->removeComponent("counter"));
    EXPECT_EQ(component->added, 1);
    EXPECT_EQ(component->removed, 1);
    EXPECT_EQ(component->getOwner(), nullptr);
}

TEST_F(NodeTest, UnadoptedNodesDieWithTheFrame) {
    // The flag belongs to the test, so it can be read after the node is gone.
    struct Mortal : Node {
        bool* dead;
        explicit Mortal(bool* d) : dead(d) {}
        ~Mortal() override { *dead = true; }
    };
    bool adoptedDead = false, orphanDead = false;
    auto* adopted = new Mortal(&adoptedDead);
    adopted->autorelease();
    scene_->addChild(adopted);
    (new Mortal(&orphanDead))->autorelease();
    // The end of the frame drops the references given to autorelease. That was the orphan's only
    // one; the scene still holds the adopted node.
    step(0.016f);
    EXPECT_TRUE(orphanDead);
    EXPECT_FALSE(adoptedDead);
    // The scene held the last reference, so the node dies here and not at the next frame; the
    // pointer must not be used afterwards.
    adopted->removeFromParent();
    EXPECT_TRUE(adoptedDead);
}

}  // namespace
