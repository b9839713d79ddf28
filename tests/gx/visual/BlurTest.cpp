/*
 * Checks blur weights, the shader text built from them, a pixel transpose and a blur computed on
 * the CPU. The weights and the sample points derived from them are compared with each other, so
 * both must describe the same kernel. The shader tests only search the generated source and names
 * for fragments. The picture tests build small images in which only red varies, blur them in place
 * and read single pixels back.
 */
#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "gx/image/ImageFunctions.h"
#include "gx/shader/ShaderUtils.h"
#include "platform/core/base/RefPtr.h"
#include "platform/render/Image.h"

namespace {

using namespace gx;

TEST(BlurWeightsTest, BothSidesSumToOneForAnySigma) {
    for (float sigma : {0.5f, 1.0f, 2.0f, 3.3f, 8.0f}) {
        for (std::size_t taps : {1u, 2u, 4u, 7u, 12u}) {
            SCOPED_TRACE(testing::Message() << "sigma " << sigma << " taps " << taps);
            const auto w = blurWeights(taps, sigma);
            // The centre weight counts once and each other weight twice, for the left and the
            // right side.
            const float sum = w[0] + 2 * std::accumulate(w.begin() + 1, w.end(), 0.0f);
            EXPECT_NEAR(sum, 1.0f, 1e-5);
            for (bool linear : {false, true}) {
                const auto samples = blurTaps(taps, linear, sigma);
                // blurTaps returns the side samples only, so the centre weight has to be added
                // separately.
                float merged = w[0];
                for (const BlurTap& t : samples) {
                    merged += 2 * t.weight;
                }
                EXPECT_NEAR(merged, 1.0f, 1e-5);
            }
        }
    }
}

TEST(BlurWeightsTest, LinearSamplingMergesEvenTapCountsInPairs) {
    const auto w = blurWeights(4, 2.0f);
    const auto merged = blurTaps(4, true, 2.0f);
    ASSERT_EQ(merged.size(), 2u);
    EXPECT_NEAR(merged[0].weight, w[1] + w[2], 1e-6);
    // One linear fetch between two texels can replace two fetches if it sits at their weighted
    // mean, a point between offsets 1 and 2.
    EXPECT_NEAR(merged[0].offset, (1 * w[1] + 2 * w[2]) / (w[1] + w[2]), 1e-6);
    // Five taps cannot be split into pairs, so the linear flag has no effect and one sample per
    // tap remains.
    EXPECT_EQ(blurTaps(5, true, 2.0f).size(), 5u);
    EXPECT_EQ(blurTaps(4, false, 2.0f).size(), 4u);
}

TEST(BlurShaderTest, SourcesNameEveryOffsetAndProgramsTheirParameters) {
    const std::string vertex = createBlurVertexShader(true, 256, 4, true, 2.0f);
    // Four linear taps merge into two samples a side, which makes four coordinates for both sides,
    // with 3 as the last index.
    EXPECT_NE(vertex.find("v_blurTexCoords[4]"), std::string::npos);
    EXPECT_NE(vertex.find("/ 256.0"), std::string::npos);
    EXPECT_NE(vertex.find("vec2(0.0, "), std::string::npos);
    const std::string fragment = createBlurFragmentShader(4, true, 2.0f);
    EXPECT_NE(fragment.find("v_blurTexCoords[3]"), std::string::npos);
    EXPECT_EQ(blurProgramName(false, 128, 6, true, 1.5f), "gx_horizontal_blur_128_6_1_1.500000");
    EXPECT_EQ(blurProgramName(true, 64, 3, false, 2.0f), "gx_vertical_blur_64_3_0_2.000000");
}

TEST(TransposeTest, MatchesTheDefinitionOnOddShapes) {
    for (auto [w, h] : {std::pair<std::size_t, std::size_t>{1, 1}, {3, 70}, {37, 16}, {100, 45}}) {
        SCOPED_TRACE(testing::Message() << w << "x" << h);
        // The source values run from 1 to at most 4500, so an output pixel that was never written
        // keeps its filler and fails the comparison.
        std::vector<std::uint32_t> src(w * h), dst(w * h, 0xDEADBEEF);
        std::iota(src.begin(), src.end(), 1u);
        image::transpose(src.data(), dst.data(), w, h);
        for (std::size_t y = 0; y < h; ++y) {
            for (std::size_t x = 0; x < w; ++x) {
                ASSERT_EQ(dst[x * h + y], src[y * w + x]);
            }
        }
    }
}

stage::RefPtr<stage::Image> imageOf(int w, int h,
                                    const std::function<std::uint8_t(int, int)>& red) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            std::uint8_t* p = &pixels[(static_cast<std::size_t>(y) * w + x) * 4];
            p[0] = red(x, y), p[1] = 10, p[2] = 200, p[3] = 255;
        }
    }
    stage::RefPtr<stage::Image> image(new stage::Image());
    // The smart pointer took its own reference; dropping the one from new leaves it as the sole
    // owner.
    image->release();
    image->initWithRawData(pixels.data(), w, h, false);
    return image;
}

TEST(TentBlurTest, FlatPicturesStayFlatAndEdgesSoften) {
    auto flat = imageOf(20, 9, [](int, int) { return 77; });
    image::tentBlur1D(flat.get(), 3, 2);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 20; ++x) {
            // The bytes from high to low are red 77, green 10, blue 200 and alpha 255. Border
            // pixels are included, so the blur must not darken where its window leaves the
            // picture.
            ASSERT_EQ(flat->getPixel(x, y), 0x4D0AC8FFu) << x << "," << y;
        }
    }
    auto edge = imageOf(20, 4, [](int x, int) { return x < 10 ? 0 : 255; });
    image::tentBlur1D(edge.get(), 2, 1);
    const auto red = [&](int x) { return static_cast<int>(edge->getPixel(x, 1) >> 24); };
    EXPECT_EQ(red(0), 0);
    EXPECT_EQ(red(19), 255);
    // With weights 1 2 3 2 1 over 9, column 10 takes 6/9 of 255, about 170, and column 9 takes
    // 3/9, about 85.
    EXPECT_GT(red(10), 128);
    EXPECT_LT(red(9), 128);
    EXPECT_GT(red(9), 0);
    EXPECT_EQ(edge->getPixel(5, 1) & 0xFF, 0xFFu);
}

TEST(TentBlurTest, SinglePointSpreadsAsATent) {
    auto dot = imageOf(9, 1, [](int x, int) { return x == 4 ? 90 : 0; });
    image::tentBlur1D(dot.get(), 2, 1);
    // Weights 1 2 3 2 1 over 9: 10, 20, 30, 20, 10.
    const int expected[9] = {0, 0, 10, 20, 30, 20, 10, 0, 0};
    for (int x = 0; x < 9; ++x) {
        EXPECT_NEAR(static_cast<int>(dot->getPixel(x, 0) >> 24), expected[x], 1) << x;
    }
}

}  // namespace
