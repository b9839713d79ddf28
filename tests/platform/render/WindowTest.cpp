/*
 * Draws scenes into a window and checks the pixels read back, along with the renderer's counts of
 * draw calls, uploads and redrawn area. A frame goes through drawFrame, an optional readFrame and
 * presentFrame, in that order. Several tests depend on what the previous frame showed, because an
 * unchanged scene is not drawn again and a small change redraws only part of the picture. Others
 * cover full screen, textures loaded from files, render textures and a recreated context.
 */
#include <cstring>
#include <filesystem>
#include <functional>
#include <vector>

#include "RenderFixture.h"
#include "platform/core/events/EventDispatcher.h"
#include "platform/core/events/EventListenerKeyboard.h"
#include "platform/render/LayerColor.h"
#include "platform/render/RenderTexture.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextureCache.h"
#include "platform/ui/Layout.h"
#include "platform/window/Window.h"

namespace {

using namespace stage;

// Draws through a real GL context: SDL's offscreen driver, or Xvfb.
class WindowTest : public RenderFixture {
protected:
    // The director and the scene are set up first, then the window is made.
    void SetUp() override {
        RenderFixture::SetUp();
        window_ = Window::create({480, 320, "test", true, false});
        ASSERT_NE(window_, nullptr);
    }
    void TearDown() override {
        // The window goes before the base fixture resets the director, the reverse of the order in
        // SetUp.
        window_.reset();
        RenderFixture::TearDown();
    }
    // Draws the scene once and returns the picture. The view is given the window's pixel size
    // before drawing, so a test that replaces window_ needs no extra step. Reading happens between
    // drawing and presenting.
    RefPtr<Image> frame() {
        Director::getInstance().getView().setFrameSize(window_->getPixelSize());
        window_->drawFrame(scene_.get());
        RefPtr<Image> image = window_->readFrame();
        window_->presentFrame();
        return image;
    }
    std::unique_ptr<Window> window_;
};

TEST_F(WindowTest, DrawsSpritesAndColourLayersWhereTheyAre) {
    const Size win = Director::getInstance().getWinSize();
    auto* left = LayerColor::create({255, 0, 0, 255}, win.width / 2, win.height);
    scene_->addChild(left);
    RefPtr<Texture2D> blue = Texture2D::createWithImage(solid(40, 40, {0, 0, 255, 255}));
    auto* sprite = Sprite::createWithTexture(blue.get());
    sprite->setPosition(win.width * 0.75f, win.height / 2);
    scene_->addChild(sprite);
    RefPtr<Image> image = frame();
    const int w = image->getWidth(), h = image->getHeight();
    // In a picture 480 × 320, these points are (120, 160) in the red left half, (360, 160) at the
    // centre of the sprite, and (478, 2) in the corner that nothing covers, which stays opaque
    // black.
    EXPECT_EQ(image->getPixel(w / 4, h / 2), 0xFF0000FFu);
    EXPECT_EQ(image->getPixel(w * 3 / 4, h / 2), 0x0000FFFFu);
    EXPECT_EQ(image->getPixel(w - 2, 2), 0x000000FFu);
    EXPECT_LE(window_->getRenderer().getStats().drawCalls, 2);
}

// F11 belongs to the window, from the keyboard or a script alike: it goes
// to full screen and back, says so once each time, and reaches no scene.
TEST_F(WindowTest, F11TogglesFullScreen) {
    auto* events = Director::getInstance().getEventDispatcher();
    int changes = 0;
    auto* changed = events->addCustomEventListener(Window::EventFullScreenChanged,
                                                   [&](EventCustom*) { ++changes; });
    int keys = 0;
    auto* keyboard = EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&](KeyCode, Event*) { ++keys; };
    // This listener would count F11 if the key were dispatched to the scene, so keys staying at 0
    // shows that the window kept it.
    events->addEventListenerWithFixedPriority(keyboard, 1);
    window_->getInput().key(KeyCode::F11, true);
    EXPECT_TRUE(window_->isFullScreen());
    window_->getInput().key(KeyCode::F11, false);
    EXPECT_TRUE(window_->isFullScreen()) << "only the press toggles";
    // The window is already full screen from the key press, so this call must leave the count at
    // 1.
    window_->setFullScreen(true);
    EXPECT_EQ(changes, 1) << "no change, no news";
    window_->getInput().key(KeyCode::F11, true);
    EXPECT_FALSE(window_->isFullScreen());
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(keys, 0);
    // Both callbacks hold references to locals of this test, so they are removed before those
    // locals go out of scope.
    events->removeEventListener(keyboard);
    events->removeEventListener(changed);
}

// A window of another shape than the design shows the design whole, centred
// between black bars, and a clipped node stays clipped in the right place.
TEST_F(WindowTest, AWindowNarrowerThanTheDesignShowsItWholeBetweenBars) {
    // The 480 × 320 design fits this window at scale 1 and leaves 160 rows over: 80 above and 80
    // below. The design therefore covers rows 80 to 399.
    window_ = Window::create({480, 480, "test", true, false});
    ASSERT_NE(window_, nullptr);
    const Size win = Director::getInstance().getWinSize();
    ASSERT_EQ(win, (Size{480, 320}));
    scene_->addChild(LayerColor::create({0, 0, 255, 255}, win.width, win.height));
    auto* clip = Layout::create();
    clip->setContentSize({win.width / 2, win.height / 2});
    clip->setClippingEnabled(true);
    // The red layer is as large as the whole design, so only the clip keeps it inside the bottom
    // left 240 × 160.
    clip->addChild(LayerColor::create({255, 0, 0, 255}, win.width, win.height));
    scene_->addChild(clip);
    RefPtr<Image> image = frame();
    ASSERT_EQ(image->getHeight(), 480);
    EXPECT_EQ(image->getPixel(240, 40), 0x000000FFu) << "the bar above";
    EXPECT_EQ(image->getPixel(240, 440), 0x000000FFu) << "the bar below";
    // Rows count from the top and design heights from the bottom: row 120 is 40 below the design's
    // top edge, at height 280, well above the clip.
    EXPECT_EQ(image->getPixel(360, 120), 0x0000FFFFu) << "the design's top right";
    // The clip covers rows 240 to 400 of the picture.
    EXPECT_EQ(image->getPixel(120, 250), 0xFF0000FFu) << "the top of its clipped bottom left";
    // Row 230 is height 170, just over the clip's top edge at 160, so the blue layer shows here.
    EXPECT_EQ(image->getPixel(120, 230), 0x0000FFFFu) << "above the clip";
}

TEST_F(WindowTest, AFrameIsDrawnOnlyWhenItWouldShowSomethingElse) {
    RefPtr<Texture2D> blue = Texture2D::createWithImage(solid(40, 40, {0, 0, 255, 255}));
    auto* sprite = Sprite::createWithTexture(blue.get());
    sprite->setPosition(100, 100);
    scene_->addChild(sprite);
    const std::uint8_t red[4] = {255, 0, 0, 255};
    struct Step {
        const char* change;
        std::function<void()> apply;
        bool drawn;
    };
    // The steps run in order on one scene and build on each other. A step that changes nothing
    // expects no drawing because the step before it has already put its change on screen.
    const Step steps[] = {
        {"the first frame", [] {}, true},
        {"nothing", [] {}, false},
        {"a move", [&] { sprite->setPosition(120, 100); }, true},
        {"nothing after the move", [] {}, false},
        {"new pixels under the same quad", [&] { blue->updatePixels(0, 0, 1, 1, red); }, true},
        {"the opacity", [&] { sprite->setOpacity(128); }, true},
        {"the window uncovered", [&] { window_->getRenderer().forceNextFrame(); }, true},
        {"nothing at the end", [] {}, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.change);
        step.apply();
        window_->drawFrame(scene_.get());
        EXPECT_EQ(window_->wasFrameDrawn(), step.drawn);
        window_->presentFrame();
    }
    // A frame left out still reads back as what is on screen.
    window_->drawFrame(scene_.get());
    ASSERT_FALSE(window_->wasFrameDrawn());
    RefPtr<Image> image = window_->readFrame();
    window_->presentFrame();
    // Turns design units into picture pixels, in case the window has more pixels than the design
    // has units. The height is subtracted because picture rows start at the top.
    const float scale = image->getWidth() / Director::getInstance().getWinSize().width;
    const std::uint32_t centre = image->getPixel(
        static_cast<int>(120 * scale), image->getHeight() - static_cast<int>(100 * scale));
    // Blue sits in bits 8 to 15. At opacity 128 over black it comes out near 255 × 128 / 255 =
    // 128, with 3 allowed for rounding. The red pixel written earlier is in a corner of the
    // sprite, away from this sample.
    EXPECT_NEAR(static_cast<int>((centre >> 8) & 0xFF), 128, 3);
}

// Replacing the vertex buffer for every draw call makes the driver allocate
// afresh each time, and a software driver keeps those until it draws: a
// frame hands all its vertices over in one go, however many calls it makes.
TEST_F(WindowTest, AFramesVerticesGoToTheGpuInOneUploadOverManyFrames) {
    std::vector<RefPtr<Sprite>> sprites;
    for (const Color4B colour :
         {Color4B{255, 0, 0, 255}, Color4B{0, 255, 0, 255}, Color4B{0, 0, 255, 255}}) {
        // A texture for each sprite keeps the three from sharing a draw call, so the test can tell
        // one upload apart from three calls.
        RefPtr<Texture2D> texture = Texture2D::createWithImage(solid(8, 8, colour));
        sprites.emplace_back(Sprite::createWithTexture(texture.get()));
        scene_->addChild(sprites.back().get());
    }
    for (int frame = 0; frame < 30; ++frame) {
        SCOPED_TRACE(frame);
        // One sprite moves each frame, always to a new place: the first goes to 10, then 13, then
        // 16. Without a change the frame would be left out and wasFrameDrawn would be false.
        sprites[frame % 3]->setPosition(10.0f + frame, 20);
        window_->drawFrame(scene_.get());
        ASSERT_TRUE(window_->wasFrameDrawn());
        EXPECT_EQ(window_->getRenderer().getStats().drawCalls, 3);
        EXPECT_EQ(window_->getRenderer().getStats().uploads, 1);
        window_->presentFrame();
    }
}

// A frame where one small sprite moved redraws only where it was and is, and
// shows exactly what drawing the whole frame would.
TEST_F(WindowTest, AFrameWhereOneSpriteMovedRedrawsOnlyAroundIt) {
    const Size win = Director::getInstance().getWinSize();
    scene_->addChild(LayerColor::create({255, 0, 0, 255}, win.width, win.height));
    RefPtr<Texture2D> blue = Texture2D::createWithImage(solid(20, 20, {0, 0, 255, 255}));
    auto* sprite = Sprite::createWithTexture(blue.get());
    sprite->setPosition(100, 100);
    scene_->addChild(sprite);
    // This first frame is the one the next is compared with; without it there would be nothing on
    // screen to keep.
    frame();
    sprite->setPosition(140, 100);
    RefPtr<Image> partial = frame();
    EXPECT_GT(window_->getRenderer().getStats().redrawnShare, 0.0f);
    // Even a single box around both places is only 60 × 20 = 1200 of the design's 153600 square
    // units, under one percent.
    EXPECT_LT(window_->getRenderer().getStats().redrawnShare, 0.1f);
    const float scale = partial->getWidth() / win.width;
    auto at = [&](const RefPtr<Image>& image, float x, float y) {
        return image->getPixel(static_cast<int>(x * scale),
                               image->getHeight() - static_cast<int>(y * scale));
    };
    EXPECT_EQ(at(partial, 100, 100), 0xFF0000FFu) << "where the sprite was";
    EXPECT_EQ(at(partial, 140, 100), 0x0000FFFFu) << "where it is";
    // The scene has not changed, so the frame has to be forced. It gives the full drawing that the
    // partial one must match byte for byte.
    window_->getRenderer().forceNextFrame();
    RefPtr<Image> whole = frame();
    EXPECT_EQ(window_->getRenderer().getStats().redrawnShare, 1.0f);
    ASSERT_EQ(whole->getDataLen(), partial->getDataLen());
    EXPECT_EQ(std::memcmp(whole->getData(), partial->getData(), whole->getDataLen()), 0);
    // New pixels under a quad that stayed put are a change too.
    std::vector<std::uint8_t> green(20 * 20 * 4, 0);
    // The index starts at the green byte, so i + 2 is the alpha of the same pixel; red and blue
    // stay 0.
    for (std::size_t i = 1; i < green.size(); i += 4) {
        green[i] = 255, green[i + 2] = 255;
    }
    blue->updatePixels(0, 0, 20, 20, green.data());
    EXPECT_EQ(at(frame(), 140, 100), 0x00FF00FFu) << "the sprite's new pixels";
}

TEST_F(WindowTest, HalfTransparentLayerBlendsPremultiplied) {
    scene_->addChild(LayerColor::create({255, 255, 255, 255}));
    scene_->addChild(LayerColor::create({0, 0, 0, 128}));
    RefPtr<Image> image = frame();
    const std::uint32_t p = image->getPixel(10, 10);
    // Black at alpha 128 lets through 255 × (1 − 128 / 255) = 127 of the white below. The top byte
    // is red.
    EXPECT_NEAR(static_cast<int>(p >> 24), 127, 2);
}

TEST_F(WindowTest, APictureFilesPixelsGoToTheGpuOnLoadingAndComeBackWhenNeeded) {
    // This path is outside folder_, so the base fixture does not clean it up and the test removes
    // the file itself.
    const std::string file =
        (std::filesystem::temp_directory_path() / "thirteen-texture-source.png").string();
    ASSERT_TRUE(solid(8, 4, {0, 0, 255, 255})->saveToPNG(file));
    RefPtr<Texture2D> texture = TextureCache::getInstance().addImage(file);
    ASSERT_NE(texture, nullptr);
    // After loading, the texture has a GPU name but holds no pixels in memory.
    EXPECT_TRUE(texture->getPixels().empty());
    EXPECT_NE(texture->getName(), 0u);
    // A lost context uploads again from the file.
    texture->invalidate();
    EXPECT_NE(texture->getName(), 0u);
    // Drawing into it needs the pixels back first.
    const std::uint8_t red[4] = {255, 0, 0, 255};
    texture->updatePixels(0, 0, 1, 1, red);
    // The whole picture is back, 8 × 4 pixels of 4 bytes, not just the one written. Byte 0 is the
    // new red; byte 6 is the blue of the second pixel, which the update did not touch.
    ASSERT_EQ(texture->getPixels().size(), 8u * 4 * 4);
    EXPECT_EQ(texture->getPixels()[0], 255);
    EXPECT_EQ(texture->getPixels()[6], 255);  // the file's blue, read back
    TextureCache::getInstance().removeTextureForKey(file);
    std::filesystem::remove(file);
}

TEST_F(WindowTest, RenderTextureReadsBackWhatWasDrawn) {
    auto* layer = LayerColor::create({0, 255, 0, 255}, 16, 8);
    scene_->addChild(layer);
    RefPtr<RenderTexture> target = RenderTexture::create(16, 8);
    ASSERT_TRUE(target);
    // The node is drawn straight into the target with the window's renderer, with no window frame
    // around it.
    target->renderNode(layer, window_->getRenderer());
    RefPtr<Image> image = target->newImage();
    EXPECT_EQ(image->getWidth(), 16);
    EXPECT_EQ(image->getPixel(3, 3), 0x00FF00FFu);
}

TEST_F(WindowTest, SurvivesARecreatedContext) {
    scene_->addChild(LayerColor::create({0, 0, 255, 255}));
    frame();
    // The scene is left as it was, so the next frame must come out right from what it still holds.
    window_->recreateContext();
    RefPtr<Image> image = frame();
    EXPECT_EQ(image->getPixel(5, 5), 0x0000FFFFu);
}

}  // namespace
