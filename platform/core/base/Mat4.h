#pragma once
// A 4 × 4 matrix in column-major order (m[column * 4 + row]), as OpenGL
// expects it; it acts on column vectors.
#include <array>

namespace stage {

struct Mat4 {
    std::array<float, 16> m{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    static Mat4 identity() { return {}; }
    static Mat4 orthographic(float left, float right, float bottom, float top);

    float& at(int row, int column) { return m[column * 4 + row]; }
    float at(int row, int column) const { return m[column * 4 + row]; }
    Mat4 operator*(const Mat4& right) const;
    // Applies the matrix to (x, y, z, w) in place.
    void transform(float& x, float& y, float& z, float& w) const;
    bool operator==(const Mat4&) const = default;
};

}  // namespace stage
