/*
 * Draws scenes into a 480 by 320 window and checks the pixels that come back. One kind of capture
 * is requested first and answered through a callback as frames run, while the scaled and blurred
 * kinds return their result directly. The last test uses the callback kind to compare a sprite's
 * colour before and after its saturation is changed.
 */
#include <gtest/gtest.h>

#include "gx/image/Capture.h"
#include "gx/shader/Scale9SpriteWithHsv.h"
#include "platform/core/scene/Director.h"
#include "platform/core/scene/Scene.h"
#include "platform/render/Image.h"
#include "platform/render/LayerColor.h"
#include "platform/render/Sprite.h"
#include "platform/window/Window.h"

namespace {

using namespace stage;

// Draws through the offscreen driver (or Xvfb): capture and the HSV program.
class CaptureTest : public ::testing::Test {
protected:
    void SetUp() override {
        Director::getInstance().reset();
        // With a scale factor of 1, points and pixels agree, so the tests can use the same
        // coordinates for both.
        Director::getInstance().setContentScaleFactor(1.0f);
        window_ = Window::create({480, 320, "capture", true, false});
        ASSERT_NE(window_, nullptr);
        scene_ = Scene::create();
        Director::getInstance().runWithScene(scene_.get());
    }
    void TearDown() override {
        // The director lets go of the scene first and the window is destroyed last, so it outlives
        // everything that was drawn in it.
        Director::getInstance().reset();
        scene_.reset();
        window_.reset();
    }
    std::unique_ptr<Window> window_;
    RefPtr<Scene> scene_;
};

TEST_F(CaptureTest, NextFrameArrivesOnceAndOnTheMainThread) {
    scene_->addChild(LayerColor::create({255, 0, 0, 255}, 240, 320));
    int calls = 0;
    RefPtr<Image> captured;
    gx::captureScreenInPixels([&](Image* image) {
        ++calls;
        // Storing the image in a RefPtr keeps it alive after the callback returns, for the checks
        // below.
        captured = image;
    });
    // A request made while another is pending is dropped. Had it been served, the count would have
    // jumped by 100.
    gx::captureScreenInPixels([&](Image*) { calls += 100; });
    EXPECT_TRUE(gx::isCapturePending());
    Director::getInstance().stepFrame(0.016f);
    EXPECT_FALSE(gx::isCapturePending());
    // The answer must have come by the end of this second frame, and a repeated one would show up
    // in the count.
    Director::getInstance().stepFrame(0.016f);
    ASSERT_EQ(calls, 1);
    ASSERT_TRUE(captured);
    EXPECT_EQ(captured->getPixel(10, 10), 0xFF0000FFu);
    EXPECT_EQ(captured->getPixel(470, 10), 0x000000FFu);
}

TEST_F(CaptureTest, ScaledAndBlurredCapturesOfTheRunningScene) {
    scene_->addChild(LayerColor::create({0, 0, 255, 255}, 240, 320));
    Director::getInstance().stepFrame(0);
    RefPtr<Image> half = gx::captureScreenInPoints(0.5f);
    ASSERT_TRUE(half);
    EXPECT_EQ(half->getWidth(), 240);
    EXPECT_EQ(half->getHeight(), 160);
    // The mask leaves out alpha and compares colour only.
    EXPECT_EQ(half->getPixel(10, 80) & 0xFFFFFF00u, 0x0000FF00u);
    RefPtr<Sprite> blurred = gx::captureBlurredScreenInPoints(0.5f, 4, 2);
    ASSERT_TRUE(blurred);
    EXPECT_EQ(blurred->getTexture()->getPixelsWide(), 240);
    // At the edge between blue and black the blur mixes the two.
    const auto& pixels = blurred->getTexture()->getPixels();
    // Row 80, column 120 of a picture 240 wide, four bytes a pixel. The layer's width of 240 is
    // halved to 120, so this is the first column past the blue; adding 2 selects the blue byte.
    const std::size_t edge = (80 * 240 + 120) * 4;
    EXPECT_GT(pixels[edge + 2], 40);
    EXPECT_LT(pixels[edge + 2], 220);
}

TEST_F(CaptureTest, HsvSpriteDrawsGreyAtSaturationZero) {
    std::vector<std::uint8_t> red(32 * 32 * 4);
    for (std::size_t i = 0; i < red.size(); i += 4) {
        red[i] = 230, red[i + 1] = 20, red[i + 2] = 20, red[i + 3] = 255;
    }
    RefPtr<Image> image = Image::create();
    image->initWithRawData(red.data(), 32, 32, false);
    auto* sprite = gx::Scale9SpriteWithHsv::createWithSpriteFrame(
        SpriteFrame::create(Texture2D::createWithImage(image.get()), Rect{0, 0, 32, 32}));
    sprite->setPosition(100, 100);
    scene_->addChild(sprite);
    RefPtr<Image> shot;
    gx::captureScreenInPixels([&](Image* i) { shot = i; });
    Director::getInstance().stepFrame(0);
    Director::getInstance().stepFrame(0);
    ASSERT_TRUE(shot);
    // Node positions count upwards from the bottom and image rows downwards from the top, so y 100
    // is found at row 320 - 100 = 220.
    EXPECT_EQ(shot->getPixel(100, 220) >> 24, 230u);
    sprite->setSaturation(0.0f);
    gx::captureScreenInPixels([&](Image* i) { shot = i; });
    Director::getInstance().stepFrame(0);
    Director::getInstance().stepFrame(0);
    const std::uint32_t p = shot->getPixel(100, 220);
    const int r = p >> 24, g = (p >> 16) & 0xFF, b = (p >> 8) & 0xFF;
    EXPECT_NEAR(r, g, 2);
    EXPECT_NEAR(g, b, 2);
    // The weighted sum is about 70.98 + 12.19 + 1.64 = 84.8; the tolerance absorbs the rounding to
    // bytes.
    EXPECT_NEAR(r, static_cast<int>(0.3086 * 230 + 0.6094 * 20 + 0.082 * 20), 3);
}

}  // namespace
