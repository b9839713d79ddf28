/*
 * Checks how images are sized, refused, saved and turned into textures. Two helpers build bare PNG
 * and JPEG headers, so a file can claim a size without holding any pixels. The same kind of header
 * is first read for its claimed size and then given to the full decoder, which must refuse it and
 * hold no data.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "platform/core/base/AutoreleasePool.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"
#include "platform/render/Texture2D.h"

namespace {

using namespace stage;

// A PNG that is only its signature and header: the size it claims, no pixels.
std::vector<std::uint8_t> pngHeader(std::uint32_t width, std::uint32_t height) {
    // The result has 33 bytes: 16 here, 8 for the two sides and 9 to close the header.
    std::vector<std::uint8_t> data = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n',
                                      0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    // PNG stores numbers with the high byte first, so 640 becomes 0, 0, 2, 128.
    for (std::uint32_t value : {width, height}) {
        for (int shift = 24; shift >= 0; shift -= 8)
            data.push_back(static_cast<std::uint8_t>(value >> shift));
    }
    data.insert(data.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return data;
}

// Puts a small segment before the frame header, so a reader has to step over it to find the size.
// JPEG stores the height before the width, each as two bytes with the high one first: 300 x 200 is
// written 0, 200, 1, 44.
std::vector<std::uint8_t> jpegHeader(std::uint16_t width, std::uint16_t height) {
    return {0xFF,
            0xD8,
            0xFF,
            0xE0,
            0,
            4,
            0,
            0,
            0xFF,
            0xC0,
            0,
            11,
            8,
            static_cast<std::uint8_t>(height >> 8),
            static_cast<std::uint8_t>(height),
            static_cast<std::uint8_t>(width >> 8),
            static_cast<std::uint8_t>(width),
            3};
}

TEST(ImageTest, TheClaimedSizeIsReadFromTheHeader) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> data;
        int width, height;
    };
    // A side over the limit is reported as MaxSide + 1, which keeps it within an int and still
    // lets the caller see that it is too large.
    const Case rows[] = {
        {"png", pngHeader(640, 480), 640, 480},
        {"jpeg after an app segment", jpegHeader(300, 200), 300, 200},
        {"png claiming more than any texture", pngHeader(30000, 30000), Image::MaxSide + 1,
         Image::MaxSide + 1},
    };
    for (const Case& row : rows) {
        SCOPED_TRACE(row.what);
        // Starts from a value no row expects, so an output left unset fails the test.
        int width = -1, height = -1;
        ASSERT_TRUE(Image::claimedSize(row.data.data(), row.data.size(), width, height));
        EXPECT_EQ(width, row.width);
        EXPECT_EQ(height, row.height);
    }
}

// Refused from the header alone: nothing the size claims is ever allocated.
TEST(ImageTest, HostileHeadersAreRefusedBeforeDecoding) {
    struct Bad {
        const char* why;
        std::vector<std::uint8_t> data;
    };
    // The width 2^32 - 1 would turn into -1 as a signed int and slip under a check of the upper
    // limit alone.
    const Bad rows[] = {
        {"30000 x 30000 pixels in 33 bytes", pngHeader(30000, 30000)},
        {"a side past the limit", pngHeader(Image::MaxSide + 1, 1)},
        {"no pixels at all", pngHeader(0, 10)},
        {"2^32 - 1 wide", pngHeader(0xFFFFFFFFu, 1)},
        {"a jpeg of 60000 rows", jpegHeader(10, 60000)},
        {"neither png nor jpeg", {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0}},
        {"a truncated jpeg", {0xFF, 0xD8, 0xFF}},
        {"empty", {}},
    };
    for (const Bad& row : rows) {
        SCOPED_TRACE(row.why);
        RefPtr<Image> image = Image::create();
        EXPECT_FALSE(image->initWithImageData(row.data.data(), row.data.size()));
        EXPECT_EQ(image->getDataLen(), 0u);
    }
    AutoreleasePool::getInstance().clear();
}

TEST(ImageTest, AWriteThatNeverReachesTheDiskFails) {
    const std::vector<std::uint8_t> red(4 * 4 * 4, 0xFF);
    RefPtr<Image> image = Image::create();
    ASSERT_TRUE(image->initWithRawData(red.data(), 4, 4, false));
    // On Linux this device opens normally but fails every write for lack of space, so the error
    // may appear only when buffered data is flushed. The next path cannot even be opened.
    EXPECT_FALSE(image->saveToPNG("/dev/full"));
    EXPECT_FALSE(image->saveToPNG("/no/such/folder/shot.png"));
    AutoreleasePool::getInstance().clear();
}

TEST(ImageTest, ATextureTakingAnImagesPixelsHoldsWhatACopyWould) {
    const std::vector<std::uint8_t> pixel = {200, 100, 50, 128};
    for (const bool premultiplied : {false, true}) {
        SCOPED_TRACE(premultiplied ? "premultiplied" : "straight alpha");
        RefPtr<Image> image = Image::create();
        ASSERT_TRUE(image->initWithRawData(pixel.data(), 1, 1, premultiplied));
        // The copy must be made first, because taking the pixels leaves the image empty.
        RefPtr<Texture2D> copied = Texture2D::createWithImage(image.get());
        RefPtr<Texture2D> taken = Texture2D::createTakingPixels(image.get());
        ASSERT_TRUE(copied && taken);
        EXPECT_EQ(taken->getPixels(), copied->getPixels());
        EXPECT_EQ(taken->getPixelsWide(), 1);
        EXPECT_EQ(image->getDataLen(), 0u);
        // Nothing is left to take a second time, so the result is null and not an empty texture.
        EXPECT_EQ(Texture2D::createTakingPixels(image.get()), nullptr);
    }
    AutoreleasePool::getInstance().clear();
}

}  // namespace
