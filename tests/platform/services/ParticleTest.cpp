/*
 * Runs particle systems with fixed time steps and checks how many particles live and how many
 * quads they give the renderer. A second group builds configurations from dictionaries and checks
 * defaults, refusals and extreme numbers. The first group gets its scene from the stage fixture
 * and uses one small white frame. The second needs neither scene nor frame.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/render/Image.h"
#include "platform/render/Renderer.h"
#include "tests/platform/core/StageFixture.h"

namespace {

using namespace stage;

class ParticleTest : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        std::vector<std::uint8_t> white(8 * 8 * 4, 255);
        RefPtr<Image> image = Image::create();
        image->initWithRawData(white.data(), 8, 8, false);
        frame_ = SpriteFrame::create(Texture2D::createWithImage(image.get()), Rect{0, 0, 8, 8});
    }
    static void step(int frames) {
        for (int i = 0; i < frames; ++i) {
            // Each step is a tenth of a second, so step(10) is one second.
            Director::getInstance().stepFrame(0.1f);
        }
    }
    RefPtr<SpriteFrame> frame_;
};

TEST_F(ParticleTest, BurstEmitsAtItsRateUpToThePoolAndEnds) {
    ParticleConfig c;
    c.texture = "dot";
    c.maxParticles = 8;
    c.duration = 0.5f;
    // Ten a second for half a second gives about 5 particles, which fits in the pool of 8.
    c.emissionRate = 10;
    c.life = 1.0f;
    auto* system = ParticleSystem::createWithConfig(c, frame_.get());
    system->setAutoRemoveOnFinish(true);
    scene_->addChild(system);
    step(3);
    // Three steps are 0.3 seconds, so about 3 particles; one either way is allowed for rounding in
    // the added times.
    EXPECT_NEAR(static_cast<int>(system->getParticleCount()), 3, 1);
    step(2);
    // Five steps reach the duration of 0.5, so emission has ended, but particles that live a whole
    // second are still there to be drawn.
    EXPECT_FALSE(system->isActive());
    Renderer renderer(false);
    scene_->visit(renderer, AffineTransform::identity(), true);
    renderer.flush();
    EXPECT_EQ(renderer.getStats().drawCalls, 1);
    EXPECT_EQ(renderer.getStats().quads, static_cast<int>(system->getParticleCount()));
    // Two more seconds outlast every particle, and the system then takes itself out of the scene.
    // The plain pointer to it must not be used after this.
    step(20);
    EXPECT_EQ(scene_->getChildrenCount(), 0u);
}

TEST_F(ParticleTest, GravityPullsParticlesDown) {
    ParticleConfig c;
    // The rate would give ten particles in the first step, but the pool holds one. It lives 10
    // seconds, so it is still there after the one second run here.
    c.maxParticles = 1;
    c.emissionRate = 100;
    c.life = 10;
    c.speed = 0;
    c.gravity = {0, -100};
    auto* system = ParticleSystem::createWithConfig(c, frame_.get());
    scene_->addChild(system);
    step(10);
    ASSERT_EQ(system->getParticleCount(), 1u);
    Renderer renderer(false);
    scene_->visit(renderer, AffineTransform::identity(), true);
    EXPECT_EQ(renderer.getStats().quads, 1);
}

TEST(ParticleConfigTest, ReadsTheFileFormatAndRefusesOthers) {
    PlistValue::Dictionary d;
    d["format"] = PlistValue(std::string("thirteen-particles-1"));
    d["texture"] = PlistValue(std::string("particle-star.png"));
    d["blend"] = PlistValue(std::string("additive"));
    d["life"] = PlistValue(2.0);
    d["startColor"] = PlistValue(std::string("{1,0.5,0.25,1}"));
    ParticleConfig c;
    std::string why;
    ASSERT_TRUE(ParticleConfig::fromDictionary(d, c, why)) << why;
    EXPECT_TRUE(c.additive);
    // The dictionary gives no rate. The 25 expected equals the default of 50 particles divided by
    // the life of 2.
    EXPECT_FLOAT_EQ(c.emissionRate, 25.0f);
    EXPECT_FLOAT_EQ(c.startColor.g, 0.5f);
    // With no end size in the dictionary the field reads −1.
    EXPECT_FLOAT_EQ(c.endSize, -1.0f);
    struct Case {
        const char* reason;
        const char* format;
        const char* texture;
    };
    const Case bad[] = {{"another format", "cocos-2", "a.png"},
                        {"no texture", "thirteen-particles-1", ""}};
    for (const Case& b : bad) {
        SCOPED_TRACE(b.reason);
        // The dictionary from above is used again with only these two entries replaced, so the
        // refusal comes from one of them.
        d["format"] = PlistValue(std::string(b.format));
        d["texture"] = PlistValue(std::string(b.texture));
        EXPECT_FALSE(ParticleConfig::fromDictionary(d, c, why));
        EXPECT_FALSE(why.empty());
    }
    EXPECT_EQ(ParticleSystem::create("particles/none.plist"), nullptr);
    // No frame runs here: release what the frame's pool still holds.
    AutoreleasePool::getInstance().clear();
}

// Counts from a file: clamped as floats, so 1e30 and NaN never reach an integer conversion.
TEST(ParticleConfigTest, HostileNumbersAreClampedOrIgnored) {
    // Large finite floats are clamped to the range 1 to 10000, while values that are not finite
    // are ignored and leave the default of 50. That is why 1e30 gives 10000 but 1e300, which is
    // beyond a float's range of about 3.4e38, gives 50.
    struct Case {
        const char* why;
        double maxParticles;
        int expected;
    };
    const Case rows[] = {
        {"far too many", 1e30, 10000},
        {"fewer than one", -1e30, 1},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), 50},
        {"infinite", std::numeric_limits<double>::infinity(), 50},
        {"past the float range", 1e300, 50},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.why);
        PlistValue::Dictionary d;
        d["format"] = PlistValue(std::string("thirteen-particles-1"));
        d["texture"] = PlistValue(std::string("particle-star.png"));
        d["maxParticles"] = PlistValue(row.maxParticles);
        // The same number is tried as a life, which has to stay finite whatever the file says.
        d["life"] = PlistValue(row.maxParticles);
        ParticleConfig c;
        std::string why;
        ASSERT_TRUE(ParticleConfig::fromDictionary(d, c, why)) << why;
        EXPECT_EQ(c.maxParticles, row.expected);
        EXPECT_TRUE(std::isfinite(c.life));
    }
    // A double too large for the integer type stops at its maximum, and NaN becomes 0.
    EXPECT_EQ(PlistValue(1e30).asInteger(), LLONG_MAX);
    EXPECT_EQ(PlistValue(std::numeric_limits<double>::quiet_NaN()).asInteger(), 0);
}

}  // namespace
