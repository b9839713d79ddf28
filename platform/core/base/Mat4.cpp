/*
 * Builds a projection, multiplies matrices and transforms vectors, reaching elements through at()
 * so the storage order does not matter here.
 */
#include "platform/core/base/Mat4.h"

namespace stage {

Mat4 Mat4::orthographic(float left, float right, float bottom, float top) {
    Mat4 r;
    // Scale and offset map left to right onto -1 to 1: for 0 to 800, x = 400 gives 1 - 1 = 0.
    // Opposite edges must differ, or this divides by zero.
    r.at(0, 0) = 2.0f / (right - left);
    r.at(1, 1) = 2.0f / (top - bottom);
    r.at(2, 2) = -1.0f;
    r.at(0, 3) = -(right + left) / (right - left);
    r.at(1, 3) = -(top + bottom) / (top - bottom);
    return r;
}

// With column vectors, the product applies right first and this matrix second.
Mat4 Mat4::operator*(const Mat4& right) const {
    Mat4 r;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            float sum = 0.0f;
            for (int k = 0; k < 4; ++k) {
                sum += at(row, k) * right.at(k, column);
            }
            r.at(row, column) = sum;
        }
    }
    return r;
}

void Mat4::transform(float& x, float& y, float& z, float& w) const {
    const float in[4] = {x, y, z, w};
    // Each row needs all four old values, so results are gathered here before the arguments are
    // overwritten.
    float out[4];
    for (int row = 0; row < 4; ++row) {
        out[row] =
            at(row, 0) * in[0] + at(row, 1) * in[1] + at(row, 2) * in[2] + at(row, 3) * in[3];
    }
    x = out[0];
    y = out[1];
    z = out[2];
    w = out[3];
}

}  // namespace stage
