/*
 * Checks colour matrices by applying them to sample colours and comparing the results with values
 * that can be worked out by hand, without drawing anything. The first tests take the saturation,
 * contrast, brightness and hue matrices one at a time. The later ones check how HsvProtocol
 * combines them into one matrix and when it considers that matrix out of date.
 */
#include <gtest/gtest.h>

#include "gx/shader/ColorMatrix.h"
#include "gx/shader/HsvProtocol.h"

namespace {

using namespace gx;
using stage::Mat4;

struct Rgb {
    float r, g, b;
};

Rgb apply(const Mat4& m, Rgb c) {
    Rgb out{};
    transformRGB(m, c.r, c.g, c.b, out.r, out.g, out.b);
    return out;
}

void expectRgb(Rgb actual, Rgb expected, float eps = 1e-4f) {
    EXPECT_NEAR(actual.r, expected.r, eps);
    EXPECT_NEAR(actual.g, expected.g, eps);
    EXPECT_NEAR(actual.b, expected.b, eps);
}

float luminance(Rgb c) {
    return LuminanceRed * c.r + LuminanceGreen * c.g + LuminanceBlue * c.b;
}

const Rgb Samples[] = {{1, 0, 0},          {0, 1, 0},          {0, 0, 1},
                       {0.9f, 0.2f, 0.4f}, {0.1f, 0.7f, 0.3f}, {0.5f, 0.5f, 0.5f}};

TEST(ColorMatrixTest, SaturationZeroIsLuminanceAndOneIsIdentity) {
    // Pure red has only the red weight to contribute, so all three channels become 0.3086.
    expectRgb(apply(createSaturationMatrix(0), {1, 0, 0}), {0.3086f, 0.3086f, 0.3086f});
    for (const Rgb& c : Samples) {
        expectRgb(apply(createSaturationMatrix(1), c), c);
        const float l = luminance(c);
        expectRgb(apply(createSaturationMatrix(0), c), {l, l, l});
    }
}

TEST(ColorMatrixTest, IdentitiesAndFixedPoints) {
    struct Case {
        const char* name;
        Mat4 matrix;
        bool identity;
        Rgb fixed;  // when not the identity: what every colour becomes
    };
    const Case cases[] = {
        {"contrast 1", createContrastMatrix(1), true, {}},
        {"brightness 0", createBrightnessMatrix(0), true, {}},
        {"hue 0", createHueMatrix(0), true, {}},
        {"hue 360", createHueMatrix(360), true, {}},
        {"contrast 0", createContrastMatrix(0), false, {0.5f, 0.5f, 0.5f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Rgb& colour : Samples) {
            expectRgb(apply(c.matrix, colour), c.identity ? colour : c.fixed, 1e-3f);
        }
    }
    // Brightness is added to each channel, so black turns into the three offsets themselves.
    expectRgb(apply(createBrightnessMatrix(0.1f, 0.2f, 0.3f), {0, 0, 0}), {0.1f, 0.2f, 0.3f});
    // Contrast scales the distance from 0.5: 0.75 becomes 0.5 + 2 * 0.25 = 1, and 0.25 becomes 0.
    expectRgb(apply(createContrastMatrix(2), {0.75f, 0.5f, 0.25f}), {1.0f, 0.5f, 0.0f});
}

TEST(ColorMatrixTest, HueRotationKeepsLuminanceAndGreyAtEveryAngle) {
    // Steps of 30 are exact in float, so the loop really reaches 360 and covers negative angles as
    // well as a full turn.
    for (float degrees = -180; degrees <= 360; degrees += 30) {
        SCOPED_TRACE(degrees);
        const Mat4 hue = createHueMatrix(degrees);
        for (const Rgb& c : Samples) {
            EXPECT_NEAR(luminance(apply(hue, c)), luminance(c), 1e-4);
        }
        expectRgb(apply(hue, {0.3f, 0.3f, 0.3f}), {0.3f, 0.3f, 0.3f}, 1e-4f);
    }
    const Rgb turned = apply(createHueMatrix(120), {1, 0, 0});
    // The result cannot be pure green: luminance stays at red's 0.3086, while green has 0.6094.
    // Only the order of the two channels is compared.
    EXPECT_GT(turned.g, turned.r);
}

TEST(HsvProtocolTest, OnlyChangesMarkTheMatrixDirty) {
    HsvProtocol hsv;
    hsv.updateMatrix();
    EXPECT_FALSE(hsv.isDirty());
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(hsv.getHsvMatrix().m[i], Mat4::identity().m[i], 1e-6);
    }
    // Saturation is already 1 by default, and setting a value that is already held must not force
    // a rebuild.
    hsv.setSaturation(1.0f);
    EXPECT_FALSE(hsv.isDirty());
    hsv.setSaturation(0.0f);
    EXPECT_TRUE(hsv.isDirty());
    hsv.updateMatrix();
    hsv.setSaturation(0.0f);
    EXPECT_FALSE(hsv.isDirty());
    expectRgb(apply(hsv.getHsvMatrix(), {1, 0, 0}), {0.3086f, 0.3086f, 0.3086f});
}

TEST(HsvProtocolTest, HueAppliesBeforeTheOthers) {
    HsvProtocol hsv;
    hsv.setHue(90);
    hsv.setBrightness(0.1f);
    hsv.setContrast(0.5f);
    hsv.updateMatrix();
    // The rightmost matrix acts first: hue, saturation, brightness, then contrast. The order
    // matters, because contrast 0.5 applied after brightness also halves the 0.1 offset to 0.05.
    const Mat4 expected = createContrastMatrix(0.5f) * createBrightnessMatrix(0.1f) *
                          createSaturationMatrix(1) * createHueMatrix(90);
    expectRgb(apply(hsv.getHsvMatrix(), {0.9f, 0.2f, 0.4f}), apply(expected, {0.9f, 0.2f, 0.4f}));
}

}  // namespace
