/*
 * Loads small scene texts through SceneReader with the gx loaders registered, then checks the
 * resulting nodes, the reported problems and the behaviour of ButtonEx. Properties reach a class's
 * loader in the order of the text, and the owner is asked for members and handlers by name. A
 * resolved click handler takes a detour: the owner parks it in the UiWidgetCallback singleton and
 * the loader of the block property takes it out for its widget. That slot outlives a test, so it
 * has to be emptied afterwards. SceneSchema checks the same kind of text without building nodes.
 */
#include <gtest/gtest.h>

#include <functional>

#include "gx/loader/Loaders.h"
#include "gx/loader/UiWidgetLoader.h"
#include "gx/shader/Scale9SpriteWithHsv.h"
#include "gx/shader/ShaderManager.h"
#include "gx/ui/ButtonEx.h"
#include "gx/ui/UiWidgetCallback.h"
#include "platform/core/events/Touch.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/ReaderCallbacks.h"
#include "platform/reader/SceneJson.h"
#include "platform/reader/SceneReader.h"
#include "platform/reader/SceneSchema.h"
#include "platform/render/Image.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/ui/Text.h"

namespace {

using namespace stage;

// An owner that binds members and handlers by name, as screens do.
class Owner : public Ref, public MemberVariableAssigner, public SelectorResolver {
public:
    bool onAssignCCBMemberVariable(Ref*, const std::string& name, Node* node) override {
        if (name == "title") {
            // A node of another class leaves title null and the name counts as not taken, so a
            // wrongly typed binding is refused instead of stored.
            title = dynamic_cast<Text*>(node);
            return title != nullptr;
        }
        return false;
    }
    bool onResolveSelector(Ref*, const std::string& selector, Node*) override {
        if (selector != "onPlayPressed") {
            return false;
        }
        // True alone binds nothing: the handler itself travels through the singleton. The lambda
        // keeps a plain this, so the owner must outlive any click it is to receive.
        gx::detail::UiWidgetCallback::getInstance().setActiveClickCallback(
            [this](Ref*) { ++plays; });
        return true;
    }
    Text* title = nullptr;
    int plays = 0;
};

class LoaderTest : public ::testing::Test {
protected:
    // The library is filled before the reader is built on it. release() leaves reader_ holding the
    // only reference made here.
    void SetUp() override {
        Director::getInstance().reset();
        gx::registerLoaders(library_);
        reader_ = new SceneReader(library_);
        reader_->release();
    }
    void TearDown() override {
        // Taking the callback empties the slot, so a handler nobody claimed cannot bind to a
        // widget in the next test.
        gx::detail::UiWidgetCallback::getInstance().takeClickCallback();
        Director::getInstance().reset();
    }
    // A scene whose root holds one node of `cls` with the given properties.
    static std::string scene(const std::string& cls, const std::string& properties,
                             const std::string& extra = "") {
        // The root's 640 by 480 size is the basis of the percent test. The extra text lands right
        // after the child's property array, so it must start with a comma, as in R"(, "member":
        // "title")".
        return R"({"root": {"class": "Node", "properties": [{"name": "contentSize", "type": "size", "value": [640, 480]}],
                   "children": [{"class": ")" +
               cls + R"(", "properties": [)" + properties + "]" + extra + "}]}}";
    }
    Node* load(const std::string& text, Ref* owner = nullptr) {
        // root_ keeps the loaded graph alive, so the returned child is good only until the next
        // load() replaces it. The result is null both when reading fails and when the root has no
        // child, as after an unknown class.
        root_ = reader_->readNodeGraphFromString(text, owner, "test.scene");
        return root_ && !root_->getChildren().empty() ? root_->getChildren()[0] : nullptr;
    }

    // Members are destroyed in reverse order, so the nodes and the reader go before the library
    // the reader was built on.
    NodeLoaderLibrary library_;
    RefPtr<SceneReader> reader_;
    RefPtr<Node> root_;
};

TEST_F(LoaderTest, LocalZOrderNeedsTheOverrideFlagFirst) {
    struct Case {
        const char* name;
        std::string properties;
        int z;
    };
    // The flag must be present, true and already read when localZOrder arrives. In "flag after"
    // the value 7 has been dropped by then, and the later flag does not bring it back.
    const Case cases[] = {
        {"no flag", R"({"name": "localZOrder", "type": "integer", "value": 7})", 0},
        {"flag false", R"({"name": "localZOrderOverridden", "type": "check", "value": false},
                          {"name": "localZOrder", "type": "integer", "value": 7})",
         0},
        {"flag after", R"({"name": "localZOrder", "type": "integer", "value": 7},
                          {"name": "localZOrderOverridden", "type": "check", "value": true})",
         0},
        {"flag true", R"({"name": "localZOrderOverridden", "type": "check", "value": true},
                         {"name": "localZOrder", "type": "integer", "value": 7})",
         7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Node* node = load(scene("VxWidget", c.properties));
        ASSERT_NE(node, nullptr);
        EXPECT_EQ(node->getLocalZOrder(), c.z);
    }
}

TEST_F(LoaderTest, ShadowAndOutlineNeedTheirFlags) {
    struct Case {
        const char* name;
        std::string properties;
        bool shadow, outline;
    };
    // A blur radius or an outline size alone must not switch its effect on; it counts only after
    // its flag has been read as true.
    const Case cases[] = {
        {"shadow off", R"({"name": "shadowEnabled", "type": "check", "value": false},
                          {"name": "shadowBlurRadius", "type": "integer", "value": 2})",
         false, false},
        {"shadow on", R"({"name": "shadowEnabled", "type": "check", "value": true},
                         {"name": "shadowColor", "type": "colour", "value": [0, 0, 0]},
                         {"name": "shadowBlurRadius", "type": "integer", "value": 2})",
         true, false},
        {"outline on", R"({"name": "outlineEnabled", "type": "check", "value": true},
                          {"name": "outlineSize", "type": "integer", "value": 2})",
         false, true},
        {"outline without flag", R"({"name": "outlineSize", "type": "integer", "value": 2})", false,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The row's properties follow a trailing comma, so they must not be empty.
        auto* text = dynamic_cast<Text*>(load(scene(
            "VxText", R"({"name": "string", "type": "text", "value": "Hi"},)" + c.properties)));
        // The cast gives null for a missing node as well as for one that is no Text, and stopping
        // here protects the calls below.
        ASSERT_NE(text, nullptr);
        // The state is read from the label that draws the text, which shows that the property got
        // past the widget.
        EXPECT_EQ(text->getVirtualRenderer()->isShadowEnabled(), c.shadow);
        EXPECT_EQ(text->getVirtualRenderer()->isOutlineEnabled(), c.outline);
    }
}

TEST_F(LoaderTest, PercentPositionAndSizeAreTakenAgainstTheParent) {
    // Against the 640 by 480 parent, position gives 320/640 = 0.5 and 240/480 = 0.5, and size
    // gives 160/640 = 0.25 and 48/480 = 0.1. The types come after the absolute values here, so
    // switching to percent must convert what was already set.
    auto* widget = dynamic_cast<Widget*>(load(scene("VxWidget", R"(
        {"name": "position", "type": "point", "value": [320, 240]},
        {"name": "contentSize", "type": "size", "value": [160, 48]},
        {"name": "positionType", "type": "labelledInteger", "value": 1},
        {"name": "sizeType", "type": "labelledInteger", "value": 1})")));
    ASSERT_NE(widget, nullptr);
    EXPECT_EQ(widget->getPositionPercent(), (Vec2{0.5f, 0.5f}));
    EXPECT_EQ(widget->getSizePercent(), (Vec2{0.25f, 0.1f}));
    EXPECT_EQ(widget->getPositionType(), Widget::PositionType::Percent);
}

TEST_F(LoaderTest, OneResolvedHandlerBindsOnlyTheFirstBlock) {
    int clicks = 0;
    // The callback is parked by hand, in place of an owner's resolver, and the loader is then
    // called directly.
    gx::detail::UiWidgetCallback::getInstance().setActiveClickCallback([&](Ref*) { ++clicks; });
    RefPtr<gx::UiWidgetLoader> loader = gx::UiWidgetLoader::create();
    RefPtr<Widget> first = Widget::create();
    RefPtr<Widget> second = Widget::create();
    const BlockRef block{"onPlayPressed", BlockRef::Target::Owner};
    loader->onHandlePropTypeBlock(first.get(), nullptr, "block", block, *reader_);
    // Both blocks name the same selector, but the first call has emptied the slot, so this one
    // finds nothing to bind.
    loader->onHandlePropTypeBlock(second.get(), nullptr, "block", block, *reader_);
    EXPECT_FALSE(gx::detail::UiWidgetCallback::getInstance().hasActiveClickCallback());
    first->setTouchEnabled(true);
    second->setTouchEnabled(true);
    // A click is a release while highlighted; drive the widgets' own phases.
    for (Widget* w : {first.get(), second.get()}) {
        // Both widgets cover (0, 0) to (10, 10), so the touch at (5, 5) hits each of them.
        w->setContentSize({10, 10});
        w->setAnchorPoint({0, 0});
    }
    Scene* scene = Scene::create();
    scene->addChild(first.get());
    scene->addChild(second.get());
    Director::getInstance().runWithScene(scene);
    // A frame of zero length lets the scene start without advancing time.
    Director::getInstance().stepFrame(0);
    for (Widget* w : {first.get(), second.get()}) {
        Touch t(1, {5, 5});
        // Without this check a second widget that refused the touch would also give one click, and
        // the test would pass for the wrong reason.
        ASSERT_TRUE(w->onTouchBegan(&t, nullptr));
        w->onTouchEnded(&t, nullptr);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(LoaderTest, OwnersGetTheirMembersAndHandlers) {
    RefPtr<Owner> owner(new Owner);
    owner->release();
    Node* text = load(scene("VxText", R"({"name": "string", "type": "text", "value": "Hello"})",
                            R"(, "member": "title")"),
                      owner.get());
    // This comparison has to come before the next load, which replaces root_ and with it the hold
    // on this node.
    EXPECT_EQ(owner->title, text);
    auto* button = dynamic_cast<Widget*>(
        load(scene("ButtonEx",
                   R"({"name": "block", "type": "block", "value": {"selector": "onPlayPressed"}})"),
             owner.get()));
    ASSERT_NE(button, nullptr);
    // An empty slot after loading shows that the button's loader took the handler which the owner
    // had parked.
    EXPECT_FALSE(gx::detail::UiWidgetCallback::getInstance().hasActiveClickCallback());
}

TEST_F(LoaderTest, BadScenesAreReportedNotFatal) {
    struct Case {
        const char* reason;
        std::string text;
        const char* expected;  // part of the reported line
    };
    // A path names each node by its index and class, so "root/0:VxWidget/0:?" is the first child
    // of the first child, with "?" where the class could not be read. A property without a
    // readable name goes by its index, as in "#0".
    const Case cases[] = {
        {"an unknown class is left out", scene("Nonsense", ""),
         "root/0:Nonsense: unknown class \"Nonsense\""},
        {"an unknown property type",
         scene("VxWidget", R"({"name": "enabled", "type": "bool", "value": true})"),
         "property \"enabled\": unknown property type \"bool\""},
        {"a value of the wrong shape",
         scene("VxWidget", R"({"name": "position", "type": "point", "value": [1]})"),
         "property \"position\": expects an array of 2 numbers"},
        {"a name no loader knows",
         scene("VxWidget", R"({"name": "wobble", "type": "float", "value": 1})"),
         "property \"wobble\": property \"wobble\" of type float is not known"},
        {"a member nobody takes", scene("VxWidget", "", R"(, "member": "ghost")"),
         "member \"ghost\" is not taken"},
        {"a handler nobody knows",
         scene("VxWidget",
               R"({"name": "block", "type": "block", "value": {"selector": "onNothing"}})"),
         "handler \"onNothing\" is not known"},
        {"a class that is no text", scene("VxWidget", "", R"(, "children": [{"class": 5}])"),
         "root/0:VxWidget/0:?: \"class\" must be a text"},
        {"a child's name that is no text", scene("VxWidget", "", R"(, "name": 7)"),
         "root/0:VxWidget: \"name\" must be a text"},
        {"a property name that is no text",
         scene("VxWidget", R"({"name": 3, "type": "float", "value": 1})"),
         "property \"#0\": a property needs a name (a text)"},
        {"a property type that is no text",
         scene("VxWidget", R"({"name": "scale", "type": ["float"], "value": 1})"),
         "property \"scale\": the property type must be a text"},
        {"a member target that is no text",
         scene("VxWidget", "", R"(, "member": "title", "memberTarget": 9)"),
         "\"memberTarget\" must be \"owner\", \"root\" or \"parent\""},
        {"a sprite's flip on a colour layer, which is no sprite",
         scene("LayerColor", R"({"name": "flippedX", "type": "check", "value": true})"),
         "property \"flippedX\" of type check is not known to this class"},
        {"a block target that is no text",
         scene("VxWidget",
               R"({"name": "block", "type": "block",
                   "value": {"selector": "onPlayPressed", "target": 1}})"),
         "property \"block\": target must be \"owner\" or \"root\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // A new reader for each row means the list can hold only that row's problems.
        reader_ = new SceneReader(library_);
        reader_->release();
        // No owner is passed, so members and handlers have nobody to take them; this is what the
        // "ghost" and "onNothing" rows rely on.
        load(c.text);
        // front() on an empty vector is undefined, so the test stops here if nothing was reported.
        ASSERT_FALSE(reader_->getProblems().empty());
        EXPECT_NE(reader_->getProblems().front().find(c.expected), std::string::npos)
            << reader_->getProblems().front();
        // rfind with position 0 can match only at the start, so this is a prefix test for the
        // scene's name.
        EXPECT_EQ(reader_->getProblems().front().rfind("test.scene: ", 0), 0u);
    }
    // Text that does not parse and a file that does not exist give a null graph, not an exception.
    EXPECT_EQ(reader_->readNodeGraphFromString("{not json", nullptr, "x"), nullptr);
    EXPECT_EQ(reader_->readNodeGraphFromFile("no-such-scene.json"), nullptr);
}

// Each level of nodes is a stack frame of the reader: a hostile depth is refused whole.
TEST_F(LoaderTest, NodesNestedTooDeeplyAreRefused) {
    // Writes all the opening parts first and then as many closing ones; the innermost node ends up
    // with an empty child list, so the text stays valid JSON at any depth.
    auto nested = [](std::size_t levels) {
        std::string text = R"({"root": )";
        for (std::size_t i = 0; i < levels; ++i)
            text += R"({"class": "Node", "children": [)";
        for (std::size_t i = 0; i < levels; ++i)
            text += "]}";
        return text + "}";
    };
    // The limit is inclusive: exactly MaxNodeDepth levels load without a problem.
    EXPECT_NE(reader_->readNodeGraphFromString(nested(SceneJson::MaxNodeDepth), nullptr, "ok"),
              nullptr);
    EXPECT_TRUE(reader_->getProblems().empty());
    EXPECT_EQ(reader_->readNodeGraphFromString(nested(100000), nullptr, "deep.json"), nullptr);
    // The refusal is one problem for the whole text, not one for each level beyond the limit.
    ASSERT_EQ(reader_->getProblems().size(), 1u);
    EXPECT_EQ(reader_->getProblems()[0].rfind("deep.json: -: nested too deeply", 0), 0u)
        << reader_->getProblems()[0];
    // The schema check must refuse the same text by itself, since it does not go through the
    // reader here; its line has no "-" in the place of a node path.
    const auto problems = SceneSchema::check(nested(100000), library_, "deep.json");
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems[0].rfind("deep.json: nested too deeply", 0), 0u) << problems[0];
}

TEST_F(LoaderTest, ANullBlockBindsNothingQuietly) {
    // A null value means that no handler was chosen, so under either name it must neither report a
    // problem nor leave a callback parked.
    for (const char* name : {"block", "anyBlock"}) {
        SCOPED_TRACE(name);
        reader_ = new SceneReader(library_);
        reader_->release();
        Owner owner;
        load(scene("ButtonEx",
                   R"({"name": ")" + std::string(name) + R"(", "type": "block", "value": null})"),
             &owner);
        // The streamed message is evaluated only when the expectation fails, which is when the
        // list has a front element.
        EXPECT_TRUE(reader_->getProblems().empty()) << reader_->getProblems().front();
        EXPECT_FALSE(gx::detail::UiWidgetCallback::getInstance().hasActiveClickCallback());
    }
}

// The authoring check meets the same hostile types as the reader, and reports them.
TEST_F(LoaderTest, SchemaCheckReportsValuesOfTheWrongJsonType) {
    struct Bad {
        const char* why;
        std::string text;
        const char* expected;
    };
    // Each text holds one flaw and expects the complete line, file name included. A nameless
    // property appears as "" here, where the reader writes "#0".
    const Bad rows[] = {
        {"class", R"({"root": {"class": 1}})", "x.json: root: \"class\" must be a text"},
        {"child name",
         R"({"root": {"class": "Node", "children": [{"class": "Node", "name": {}}]}})",
         "x.json: root/0:Node: \"name\" must be a text"},
        {"property name", R"({"root": {"class": "Node", "properties": [{"name": 1}]}})",
         "x.json: root: property \"\": a property needs a name (a text)"},
        {"property type",
         R"({"root": {"class": "Node", "properties": [{"name": "tag", "type": 2}]}})",
         "x.json: root: property \"tag\": the property type must be a text"},
        {"member target", R"({"root": {"class": "Node", "memberTarget": false}})",
         "x.json: root: \"memberTarget\" must be a text"},
        {"block target",
         R"({"root": {"class": "Node", "properties": [{"name": "b", "type": "block",
             "value": {"selector": "s", "target": []}}]}})",
         "x.json: root: property \"b\": target must be \"owner\" or \"root\""},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        const auto problems = SceneSchema::check(row.text, library_, "x.json");
        // Exactly one entry also shows that a flaw is not reported a second time by a later stage
        // of the check.
        ASSERT_EQ(problems.size(), 1u);
        EXPECT_EQ(problems[0], row.expected);
    }
}

TEST_F(LoaderTest, SchemaCheckNamesFileNodeAndProperty) {
    const auto problems = SceneSchema::check(
        scene("VxWidget", R"({"name": "enabled", "type": "bool", "value": true})",
              R"(, "children": [{"class": "Mystery"}])"),
        library_, "menu.json");
    // The check goes on after a fault: the node's own property is reported first, then the unknown
    // class of its child.
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0],
              "menu.json: root/0:VxWidget: property \"enabled\": unknown property type \"bool\"");
    EXPECT_EQ(problems[1], "menu.json: root/0:VxWidget/0:Mystery: unknown class \"Mystery\"");
    EXPECT_TRUE(SceneSchema::check(scene("ButtonEx", ""), library_, "ok.json").empty());
}

TEST_F(LoaderTest, DisabledButtonWithoutItsPictureShowsTheNormalOneGrey) {
    // Four bytes for each of 16 by 16 pixels make 1024 bytes. The colour plays no part in the
    // checks; the button merely needs a picture.
    std::vector<std::uint8_t> red(16 * 16 * 4, 255);
    RefPtr<Image> image = Image::create();
    image->initWithRawData(red.data(), 16, 16, false);
    // The picture is registered under a name because Plist buttons look theirs up in this cache.
    SpriteFrameCache::getInstance().addSpriteFrame(
        SpriteFrame::create(Texture2D::createWithImage(image.get()), Rect{0, 0, 16, 16}),
        "test-button.png");
    RefPtr<gx::detail::ButtonEx> button =
        gx::detail::ButtonEx::create("test-button.png", "", "", Widget::TextureResType::Plist);
    auto* normal = button->normalRenderer();
    EXPECT_FLOAT_EQ(normal->getSaturation(), 1.0f);
    button->setEnabled(false);
    // The normal picture has to stay visible and lose its saturation, from 1 to 0, because there
    // is no disabled picture to take its place. Enabling the button must restore it.
    EXPECT_TRUE(normal->isVisible());
    EXPECT_FLOAT_EQ(normal->getSaturation(), 0.0f);
    button->setEnabled(true);
    EXPECT_FLOAT_EQ(normal->getSaturation(), 1.0f);
    // Setting the grey state directly must still leave the sprite on the shared HSV program; with
    // another program its saturation would no longer take effect.
    normal->setState(Scale9Sprite::State::Gray);
    EXPECT_NE(normal->getGLProgramState(), nullptr);
    EXPECT_EQ(normal->getGLProgramState()->getGLProgram(),
              gx::ShaderManager::getInstance().getProgram("gx_hsv_program"));
    // The cache is shared by the whole process, so the test's picture is removed before other
    // tests look there.
    SpriteFrameCache::getInstance().removeSpriteFrames();
}

TEST_F(LoaderTest, ButtonExZoomsItsContainerWhilePressed) {
    RefPtr<gx::detail::ButtonEx> button = gx::detail::ButtonEx::create();
    button->setContentSize({40, 20});
    button->setPressedActionEnabled(true);
    // The zoom is added to the normal scale: 1 + 0.2 gives the 1.2 expected below.
    button->setZoomScale(0.2f);
    auto* child = Node::create();
    button->addChild(child);
    // addChild passes the node on to the container, so it scales with the press, and the count
    // covers the added child but not the container itself.
    EXPECT_EQ(child->getParent(), button->getContainer());
    EXPECT_EQ(button->getChildrenCount(), 1u);
    Scene* scene = Scene::create();
    scene->addChild(button.get());
    Director::getInstance().runWithScene(scene);
    Director::getInstance().stepFrame(0);
    button->setHighlighted(true);
    // One frame of 0.1 s must complete the zoom in either direction; a longer animation would
    // leave the scale between 1 and 1.2.
    Director::getInstance().stepFrame(0.1f);
    EXPECT_FLOAT_EQ(button->getContainer()->getScale(), 1.2f);
    button->setHighlighted(false);
    Director::getInstance().stepFrame(0.1f);
    EXPECT_FLOAT_EQ(button->getContainer()->getScale(), 1.0f);
}

}  // namespace
