/*
 * Builds affine transforms, combines them, applies them and inverts them. Points are column
 * vectors, so in a * b the right-hand matrix acts first; Trs thus scales, then rotates, then
 * moves. A default Mat4 is the identity, so the simple builders write only the cells that differ.
 */
#include "platform/core/Mat4.h"

#include <cmath>

#include "platform/core/MathUtil.h"

namespace engine {

Mat4 Mat4::Translation(const Vec3& t) {
    Mat4 r;
    r.m[3][0] = t.x;
    r.m[3][1] = t.y;
    r.m[3][2] = t.z;
    return r;
}

Mat4 Mat4::Scaling(const Vec3& s) {
    Mat4 r;
    r.m[0][0] = s.x;
    r.m[1][1] = s.y;
    r.m[2][2] = s.z;
    return r;
}

// An axis whose angle is 0 keeps its identity matrix. With e.z = 90 the first column becomes (0,
// 1, 0), up to rounding, so +x turns to +y.
Mat4 Mat4::RotationEuler(const Vec3& e) {
    Mat4 rz;
    Mat4 rx;
    Mat4 ry;
    if (e.z != 0.0f) {
        const float c = std::cos(e.z * kDeg2Rad);
        const float s = std::sin(e.z * kDeg2Rad);
        rz.m[0][0] = c;
        rz.m[0][1] = s;
        rz.m[1][0] = -s;
        rz.m[1][1] = c;
    }
    if (e.x == 0.0f && e.y == 0.0f) return rz;  // the common 2D case
    if (e.x != 0.0f) {
        const float c = std::cos(e.x * kDeg2Rad);
        const float s = std::sin(e.x * kDeg2Rad);
        rx.m[1][1] = c;
        rx.m[1][2] = s;
        rx.m[2][1] = -s;
        rx.m[2][2] = c;
    }
    if (e.y != 0.0f) {
        const float c = std::cos(e.y * kDeg2Rad);
        const float s = std::sin(e.y * kDeg2Rad);
        ry.m[0][0] = c;
        ry.m[0][2] = -s;
        ry.m[2][0] = s;
        ry.m[2][2] = c;
    }
    return ry * rx * rz;
}

Mat4 Mat4::Trs(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale) {
    Mat4 r = RotationEuler(eulerDegrees);
    // Scaling the rotation's columns gives rotation * scale without a full product: scale (2, 1,
    // 1) with a 90 degree z turn sends (1, 0, 0) to (0, 2, 0).
    for (int row = 0; row < 3; ++row) {
        r.m[0][row] *= scale.x;
        r.m[1][row] *= scale.y;
        r.m[2][row] *= scale.z;
    }
    r.m[3][0] = position.x;
    r.m[3][1] = position.y;
    r.m[3][2] = position.z;
    return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 r;
    for (int c = 0; c < 4; ++c) {
        for (int row = 0; row < 4; ++row) {
            r.m[c][row] = m[0][row] * o.m[c][0] + m[1][row] * o.m[c][1] + m[2][row] * o.m[c][2] + m[3][row] * o.m[c][3];
        }
    }
    return r;
}

Vec3 Mat4::TransformPoint(const Vec3& p) const {
    return {m[0][0] * p.x + m[1][0] * p.y + m[2][0] * p.z + m[3][0],
            m[0][1] * p.x + m[1][1] * p.y + m[2][1] * p.z + m[3][1],
            m[0][2] * p.x + m[1][2] * p.y + m[2][2] * p.z + m[3][2]};
}

// Leaves the translation column out, so offsets turn and scale but do not move.
Vec3 Mat4::TransformVector(const Vec3& v) const {
    return {m[0][0] * v.x + m[1][0] * v.y + m[2][0] * v.z,
            m[0][1] * v.x + m[1][1] * v.y + m[2][1] * v.z,
            m[0][2] * v.x + m[1][2] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::InverseAffine() const {
    // Inverse of the 3x3 part by cofactors, then the translation.
    const float a = m[0][0], b = m[1][0], c = m[2][0];
    const float d = m[0][1], e = m[1][1], f = m[2][1];
    const float g = m[0][2], h = m[1][2], i = m[2][2];
    const float co00 = e * i - f * h;
    const float co01 = -(d * i - f * g);
    const float co02 = d * h - e * g;
    const float det = a * co00 + b * co01 + c * co02;
    // The cutoff also catches tiny scales: a uniform scale of 1e-7 has a determinant near 1e-21
    // and yields the identity.
    if (std::fabs(det) < 1e-20f) return Identity();
    const float inv = 1.0f / det;
    Mat4 r;
    // The cofactors go in transposed: co01 belongs to row 0, column 1 and lands in row 1, column
    // 0, which is m[0][1].
    r.m[0][0] = co00 * inv;
    r.m[1][0] = -(b * i - c * h) * inv;
    r.m[2][0] = (b * f - c * e) * inv;
    r.m[0][1] = co01 * inv;
    r.m[1][1] = (a * i - c * g) * inv;
    r.m[2][1] = -(a * f - c * d) * inv;
    r.m[0][2] = co02 * inv;
    r.m[1][2] = -(a * h - b * g) * inv;
    r.m[2][2] = (a * e - b * d) * inv;
    // The move has to be undone in the inverted space: for scale 2 and translation x = 4, the
    // inverse has scale 0.5 and translation x = -2.
    const Vec3 t = r.TransformVector(GetTranslation());
    r.m[3][0] = -t.x;
    r.m[3][1] = -t.y;
    r.m[3][2] = -t.z;
    return r;
}

}  // namespace engine
