/*
 * Builds 4 by 4 matrices that edit colours as points (r, g, b, 1), the fourth column adding
 * constants. The functions set only the entries they need and rely on a new Mat4 being the
 * identity. In products the right factor acts first, which createHueMatrix uses to chain its
 * steps.
 */
#include "gx/shader/ColorMatrix.h"

#include <cmath>

namespace gx {
namespace {

using stage::Mat4;

Mat4 rotateX(float radians) {
    Mat4 m;
    const float c = std::cos(radians), s = std::sin(radians);
    m.at(1, 1) = c;
    m.at(1, 2) = -s;
    m.at(2, 1) = s;
    m.at(2, 2) = c;
    return m;
}

Mat4 rotateY(float radians) {
    Mat4 m;
    const float c = std::cos(radians), s = std::sin(radians);
    m.at(0, 0) = c;
    m.at(0, 2) = s;
    m.at(2, 0) = -s;
    m.at(2, 2) = c;
    return m;
}

Mat4 rotateZ(float radians) {
    Mat4 m;
    const float c = std::cos(radians), s = std::sin(radians);
    m.at(0, 0) = c;
    m.at(0, 1) = -s;
    m.at(1, 0) = s;
    m.at(1, 1) = c;
    return m;
}

constexpr float QuarterTurn = 0.7853982f;  // π/4: grey axis into the y-z plane
constexpr float GreyTilt = 0.6154797f;     // asin(1/√3): then onto z

}  // namespace

Mat4 createSaturationMatrix(float s) {
    const float w[3] = {LuminanceRed, LuminanceGreen, LuminanceBlue};
    Mat4 m;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            // The weights sum to 1, so each row does too and greys stay put; s = 0 turns every row
            // into the weights, which gives grey.
            m.at(row, column) = (1 - s) * w[column] + (row == column ? s : 0.0f);
        }
    }
    return m;
}

Mat4 createBrightnessMatrix(float b) {
    return createBrightnessMatrix(b, b, b);
}

Mat4 createBrightnessMatrix(float br, float bg, float bb) {
    Mat4 m;
    m.at(0, 3) = br;
    m.at(1, 3) = bg;
    m.at(2, 3) = bb;
    return m;
}

Mat4 createContrastMatrix(float c) {
    return createContrastMatrix(c, c, c);
}

Mat4 createContrastMatrix(float cr, float cg, float cb) {
    Mat4 m;
    const float c[3] = {cr, cg, cb};
    for (int i = 0; i < 3; ++i) {
        m.at(i, i) = c[i];
        // Keeps 0.5 fixed: for c = 2 the offset is -0.5, so 0.5 stays 0.5 and 0.75 becomes 1.
        m.at(i, 3) = (1 - c[i]) / 2;
    }
    return m;
}

Mat4 createShearZMatrix(float x, float y) {
    Mat4 m;
    m.at(2, 0) = x;
    m.at(2, 1) = y;
    return m;
}

Mat4 createHueMatrix(float degrees) {
    // Turn the grey axis onto z, shear so that equal-luminance planes are
    // level, rotate about z, and undo the shear and the turns.
    Mat4 m = rotateY(-GreyTilt) * rotateX(QuarterTurn);
    // The turns above take (1, 1, 1) to (0, 0, √3). The weights are the normal of the
    // equal-luminance planes, so they are turned the same way.
    float lx = LuminanceRed, ly = LuminanceGreen, lz = LuminanceBlue, lw = 1.0f;
    m.transform(lx, ly, lz, lw);
    // Adding sx·x + sy·y to z makes z proportional to luminance, so a rotation about z cannot
    // change it. lz is about 0.577 here, never zero.
    const float sx = lx / lz, sy = ly / lz;
    m = createShearZMatrix(sx, sy) * m;
    m = rotateZ(degrees * 0.017453292f) * m;
    m = createShearZMatrix(-sx, -sy) * m;
    // Inverse turns, in the reverse order of the first two.
    return rotateX(-QuarterTurn) * rotateY(GreyTilt) * m;
}

void transformRGB(const Mat4& matrix, float r, float g, float b, float& outR, float& outG,
                  float& outB) {
    float w = 1.0f;
    // Works in place on the by-value parameters. w = 1 lets the constant column take effect;
    // nothing is clamped, so 0.8 with brightness 0.5 gives 1.3.
    matrix.transform(r, g, b, w);
    outR = r;
    outG = g;
    outB = b;
}

}  // namespace gx
