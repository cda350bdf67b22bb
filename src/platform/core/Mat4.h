#pragma once

#include "platform/core/Vec3.h"

namespace engine {

// An affine 4x4 matrix, column-major (m[column][row]); the last row is always 0 0 0 1.
struct Mat4 {
    float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

    static Mat4 Identity() { return {}; }
    static Mat4 Translation(const Vec3& t);
    // Rotation by Euler angles in degrees, applied about z first, then x, then y.
    static Mat4 RotationEuler(const Vec3& eulerDegrees);
    static Mat4 Scaling(const Vec3& s);
    // Translation * rotation * scale: the local matrix of a transform.
    static Mat4 Trs(const Vec3& position, const Vec3& eulerDegrees, const Vec3& scale);

    Mat4 operator*(const Mat4& o) const;
    Vec3 TransformPoint(const Vec3& p) const;
    Vec3 TransformVector(const Vec3& v) const;
    Vec3 GetTranslation() const { return {m[3][0], m[3][1], m[3][2]}; }
    // Inverse of an affine matrix; a singular matrix (a zero scale) yields the identity.
    Mat4 InverseAffine() const;
};

}  // namespace engine
