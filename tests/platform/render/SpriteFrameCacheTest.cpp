/*
 * Writes small sprite sheets to the scratch folder, loads them through the shared frame cache and
 * looks the frames up by name. A sheet is a plist that names its picture, so each load covers both
 * files. The cache outlives a test, which is why frames are removed after every test and between
 * the cases of a table. A last test saves a picture as PNG and reads it back without the cache.
 */
#include <fstream>

#include "RenderFixture.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteFrameCache.h"

namespace {

using namespace stage;

class SpriteFrameCacheTest : public RenderFixture {
protected:
    // With withTexture false only the plist is written, still naming sheet.png, which gives a
    // sheet whose picture is missing.
    void writeSheet(const std::string& frames, bool withTexture = true) {
        if (withTexture) {
            ASSERT_TRUE(
                solid(64, 32, {10, 20, 30, 255})->saveToPNG((folder_ / "sheet.png").string()));
        }
        // The stream is a temporary, so it is flushed and closed when this statement ends and the
        // plist is complete before a test loads it.
        std::ofstream((folder_ / "sheet.plist").string())
            << "<?xml version=\"1.0\"?><plist version=\"1.0\"><dict><key>frames</key><dict>"
            << frames
            << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer>"
               "<key>textureFileName</key><string>sheet.png</string></dict></dict></plist>";
    }
    std::string sheet() const { return (folder_ / "sheet.plist").string(); }
    void TearDown() override {
        SpriteFrameCache::getInstance().removeSpriteFrames();
        RenderFixture::TearDown();
    }
};

TEST_F(SpriteFrameCacheTest, ReadsFramesByNameWithRotationAndSourceSize) {
    writeSheet(
        "<key>a.png</key><dict><key>frame</key><string>{{0,0},{20,10}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><false/><key>sourceSize</key><string>{24,12}</"
        "string></dict>"
        "<key>b.png</key><dict><key>frame</key><string>{{30,0},{8,16}}</string><key>offset</key>"
        "<string>{0,0}</string><key>rotated</key><true/><key>sourceSize</key><string>{8,16}</"
        "string></dict>");
    ASSERT_TRUE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet()));
    EXPECT_TRUE(SpriteFrameCache::getInstance().isSpriteFramesWithFileLoaded(sheet()));
    SpriteFrame* a = SpriteFrameCache::getInstance().getSpriteFrameByName("a.png");
    SpriteFrame* b = SpriteFrameCache::getInstance().getSpriteFrameByName("b.png");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_FALSE(a->isRotated());
    EXPECT_TRUE(b->isRotated());
    // The size comes from sourceSize, 24 × 12, not from the 20 × 10 rectangle in the sheet, and a
    // sprite made from the frame takes it as well.
    EXPECT_EQ(a->getOriginalSize(), (Size{24, 12}));
    EXPECT_EQ(a->getTexture()->getPixelsWide(), 64);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("a.png")->getContentSize(), (Size{24, 12}));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing.png"), nullptr);
}

TEST_F(SpriteFrameCacheTest, RefusesBadSheetsWithoutCrashing) {
    struct Case {
        const char* reason;
        std::string frames;
        bool texture;
        bool loads;
        int frameCount;
    };
    const Case cases[] = {
        {"the texture is missing",
         "<key>a.png</key><dict><key>frame</key><string>{{0,0},{2,2}}</string></dict>", false,
         false, 0},
        {"a frame without a rectangle is skipped",
         "<key>a.png</key><dict><key>frame</key><string>junk</string></dict>", true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        // All cases share one folder, so a picture left by an earlier case would hide a missing
        // texture. Removing a file that is not there is no error.
        std::filesystem::remove(folder_ / "sheet.png");
        writeSheet(c.frames, c.texture);
        EXPECT_EQ(SpriteFrameCache::getInstance().addSpriteFramesWithFile(sheet()), c.loads);
        EXPECT_EQ(SpriteFrameCache::getInstance().getSpriteFrameByName("a.png") != nullptr,
                  c.frameCount > 0);
        // Both cases use the name a.png; emptying the cache makes the next lookup speak for its
        // own sheet.
        SpriteFrameCache::getInstance().removeSpriteFrames();
    }
    EXPECT_FALSE(
        SpriteFrameCache::getInstance().addSpriteFramesWithFile((folder_ / "none.plist").string()));
    std::ofstream((folder_ / "broken.plist").string()) << "<plist><dict><key>frames";
    EXPECT_FALSE(SpriteFrameCache::getInstance().addSpriteFramesWithFile(
        (folder_ / "broken.plist").string()));
}

TEST_F(SpriteFrameCacheTest, ImagesRoundTripThroughPng) {
    const std::string path = (folder_ / "round.png").string();
    ASSERT_TRUE(solid(3, 2, {200, 100, 50, 255})->saveToPNG(path));
    RefPtr<Image> back = Image::create();
    ASSERT_TRUE(back->initWithImageFile(path));
    EXPECT_EQ(back->getWidth(), 3);
    // Pixels read as 0xRRGGBBAA: 200, 100, 50, 255 become C8, 64, 32, FF. Column 2 of row 1 is the
    // last pixel of the 3 × 2 picture.
    EXPECT_EQ(back->getPixel(2, 1), 0xC86432FFu);
    const std::uint8_t junk[] = {1, 2, 3, 4};
    EXPECT_FALSE(Image::create()->initWithImageData(junk, sizeof junk));
}

}  // namespace
