/*
 * Checks how AdsBackground scales and centres a background sprite and a text sprite inside its own
 * area. The sprites reach it through onAssignCCBMemberVariable, called directly in two tests and
 * left to the scene reader in the third, and setting the size makes it fit them. The fixture
 * counts assertions, so a member of the wrong type can be tested as an ordinary case.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/services/AdsBackground.h"
#include "app/services/ServiceLoaders.h"
#include "gx/loader/Loaders.h"
#include "platform/core/base/Log.h"
#include "platform/reader/NodeLoaderLibrary.h"
#include "platform/reader/SceneReader.h"
#include "platform/render/Sprite.h"
#include "tests/platform/core/AssertionCounter.h"
#include "tests/platform/core/StageFixture.h"

namespace lanterra {
namespace {

class AdsBackgroundTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        // The counter lives between the base class's SetUp and TearDown, hence the optional: it is
        // made last and dropped first.
        assertions_.emplace();
    }
    void TearDown() override {
        assertions_.reset();
        StageFixture::TearDown();
    }
    static stage::Sprite* sprite(stage::Size size) {
        auto* made = stage::Sprite::create();
        made->setContentSize(size);
        return made;
    }

    std::optional<AssertionCounter> assertions_;
};

TEST_F(AdsBackgroundTest, SpritesFitWhateverSizeTheAreaGets) {
    struct Case {
        const char* name;
        stage::Size area;
        // The background stretches to the area, each axis on its own: 480 / 100 is 4.8 and 40 / 20
        // is 2. The text keeps its proportions and takes up two thirds of the tighter side:
        // min(480 / 60, 40 / 10) / 1.5 is about 2.67, and min(90 / 60, 120 / 10) / 1.5 is 1.
        float backX, backY, text;
    };
    // The background sprite is 100 × 20 points, the text sprite 60 × 10.
    const Case cases[] = {
        {"a banner's strip", {480, 40}, 4.8f, 2.0f, 40 / 1.5f / 10},
        {"a narrow, tall area", {90, 120}, 0.9f, 6.0f, 90 / 1.5f / 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        stage::RefPtr<AdsBackground> area = AdsBackground::create();
        stage::Sprite* back = sprite({100, 20});
        stage::Sprite* text = sprite({60, 10});
        area->addChild(back);
        area->addChild(text);
        ASSERT_TRUE(area->onAssignCCBMemberVariable(area.get(), "backgroundSprite", back));
        ASSERT_TRUE(area->onAssignCCBMemberVariable(area.get(), "textSprite", text));
        area->setContentSize(c.area);
        EXPECT_FLOAT_EQ(back->getScaleX(), c.backX);
        EXPECT_FLOAT_EQ(back->getScaleY(), c.backY);
        EXPECT_FLOAT_EQ(text->getScaleX(), c.text);
        EXPECT_FLOAT_EQ(text->getScaleY(), c.text);
        for (stage::Sprite* s : {back, text}) {
            EXPECT_FLOAT_EQ(s->getPosition().x, c.area.width / 2);
            EXPECT_FLOAT_EQ(s->getPosition().y, c.area.height / 2);
        }
    }
}

TEST_F(AdsBackgroundTest, MembersOfTheWrongKindStayUnset) {
    stage::RefPtr<AdsBackground> area = AdsBackground::create();
    // The name is known, so the call returns true although the type is wrong; the pointer stays
    // null and one assertion is counted. An unknown name such as banner returns false.
    EXPECT_TRUE(area->onAssignCCBMemberVariable(area.get(), "textSprite", stage::Node::create()));
    EXPECT_EQ(area->getTextSprite(), nullptr);
    EXPECT_EQ(assertions_->count(), 1);
    EXPECT_FALSE(area->onAssignCCBMemberVariable(area.get(), "banner", sprite({1, 1})));
    // With both sprites unset, a change of size must still go through.
    area->setContentSize({480, 40});
}

TEST_F(AdsBackgroundTest, LoadsFromASceneFileAndFitsOnceLoaded) {
    auto& library = stage::NodeLoaderLibrary::getInstance();
    gx::registerLoaders(library);
    registerServiceLoaders(library);
    // A memberTarget of root sends both sprites to the AdsBackground node itself.
    const char* scene = R"({"root": {
        "class": "AdsBackground",
        "properties": [{"name": "contentSize", "type": "size", "value": [480, 40]}],
        "children": [
            {"class": "Sprite", "member": "backgroundSprite", "memberTarget": "root"},
            {"class": "Sprite", "member": "textSprite", "memberTarget": "root"}]}})";
    stage::SceneReader reader(library);
    stage::RefPtr<stage::Node> root = reader.readNodeGraphFromString(scene, nullptr, "ads.json");
    auto* area = dynamic_cast<AdsBackground*>(root.get());
    ASSERT_NE(area, nullptr);
    ASSERT_NE(area->getBackgroundSprite(), nullptr);
    ASSERT_NE(area->getTextSprite(), nullptr);
    // Placed once the members were in, although the size came first.
    EXPECT_FLOAT_EQ(area->getTextSprite()->getPosition().x, 240);
    EXPECT_FLOAT_EQ(area->getBackgroundSprite()->getPosition().y, 20);
}

}  // namespace
}  // namespace lanterra
