/*
 * Evaluates a path of cubic segments by parameter or by distance travelled. Locate turns a
 * whole-path t into a segment and its local u, which the point and velocity methods feed to the
 * cubic formulas. Equal steps of t do not cover equal distances, so the distance methods go
 * through a table of cumulative world lengths. That table is built on demand and kept until a
 * world-space point changes.
 */
#include "platform/render/BezierCurve.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace engine {
namespace {

// Chords per segment in the length table: two segments give 128 chords and 129 entries. A path
// without a whole segment is sampled like one segment.
constexpr int kSamplesPerSegment = 64;

// The four weights add up to 1, so u = 0 gives exactly p0 and u = 1 exactly p3.
Vec3 Cubic(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const float v = 1.0f - u;
    return p0 * (v * v * v) + p1 * (3.0f * v * v * u) + p2 * (3.0f * v * u * u) + p3 * (u * u * u);
}

// The rate of change per unit of u, not of the whole-path t; GetVelocity rescales it.
Vec3 CubicDerivative(const Vec3& p0, const Vec3& p1, const Vec3& p2, const Vec3& p3, float u) {
    const float v = 1.0f - u;
    return (p1 - p0) * (3.0f * v * v) + (p2 - p1) * (6.0f * v * u) + (p3 - p2) * (3.0f * u * u);
}

}  // namespace

void BezierCurve::SetPoints(std::vector<Vec3> localPoints) { points_ = std::move(localPoints); }

// An index outside the path is ignored.
void BezierCurve::SetPoint(int index, const Vec3& local) {
    if (index >= 0 && index < static_cast<int>(points_.size())) points_[static_cast<std::size_t>(index)] = local;
}

// Keeps the 3n + 1 layout: an empty path first gets the local origin as its start, and six points
// are cut to four before the new three make seven.
void BezierCurve::AddSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end) {
    if (points_.empty()) points_.push_back({});
    // A path of one to three points is a line; extend it from its last point.
    while (points_.size() > 1 && (points_.size() - 1) % 3 != 0) points_.pop_back();
    points_.insert(points_.end(), {handle1, handle2, end});
}

int BezierCurve::SegmentCount() const {
    return points_.size() >= 4 ? static_cast<int>((points_.size() - 1) / 3) : 0;
}

void BezierCurve::Locate(float t, int& segment, float& u) const {
    const int count = SegmentCount();
    const float scaled = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(count);
    // With two segments t = 0.75 scales to 1.5, segment 1 at u = 0.5. At t = 1 it scales to 2, and
    // the min keeps segment 1 with u = 1. Callers must make sure there is at least one segment.
    segment = std::min(static_cast<int>(scaled), count - 1);
    u = scaled - static_cast<float>(segment);
}

Vec3 BezierCurve::GetLocalPoint(float t) const {
    if (points_.empty()) return {};
    if (SegmentCount() == 0) return Vec3::Lerp(points_.front(), points_.back(), std::clamp(t, 0.0f, 1.0f));
    int s = 0;
    float u = 0.0f;
    Locate(t, s, u);
    // Neighbouring segments share an anchor, so segment s starts at point 3s.
    const Vec3* p = &points_[static_cast<std::size_t>(s) * 3];
    return Cubic(p[0], p[1], p[2], p[3], u);
}

Vec3 BezierCurve::GetPoint(float t) const { return Owner()->TransformPoint(GetLocalPoint(t)); }

Vec3 BezierCurve::GetVelocity(float t) const {
    Vec3 local;
    if (points_.size() >= 2 && SegmentCount() == 0) {
        local = points_.back() - points_.front();
    } else if (SegmentCount() > 0) {
        int s = 0;
        float u = 0.0f;
        Locate(t, s, u);
        const Vec3* p = &points_[static_cast<std::size_t>(s) * 3];
        // u runs through each segment SegmentCount() times as fast as t runs over the path, so the
        // derivative grows by that factor.
        local = CubicDerivative(p[0], p[1], p[2], p[3], u) * static_cast<float>(SegmentCount());
    }
    return Owner()->LocalToWorld().TransformVector(local);
}

void BezierCurve::EnsureLengthTable() const {
    std::vector<Vec3> key;
    key.reserve(points_.size());
    // World points as the key catch both edited points and a moved, turned or scaled object, at
    // the cost of transforming every point on each call.
    for (const Vec3& p : points_) key.push_back(Owner()->TransformPoint(p));
    // Without points the key equals the initial empty one, so the table itself is checked too;
    // callers rely on it having entries.
    if (key == tableKey_ && !lengthTable_.empty()) return;
    tableKey_ = std::move(key);
    const int samples = std::max(1, SegmentCount()) * kSamplesPerSegment;
    lengthTable_.assign(static_cast<std::size_t>(samples) + 1, 0.0f);
    Vec3 previous = GetPoint(0.0f);
    for (int i = 1; i <= samples; ++i) {
        const Vec3 p = GetPoint(static_cast<float>(i) / static_cast<float>(samples));
        lengthTable_[static_cast<std::size_t>(i)] = lengthTable_[static_cast<std::size_t>(i) - 1] + Vec3::Distance(previous, p);
        previous = p;
    }
}

float BezierCurve::Length() const {
    EnsureLengthTable();
    return lengthTable_.back();
}

Vec3 BezierCurve::GetPointAtDistance(float distance) const {
    EnsureLengthTable();
    const float total = lengthTable_.back();
    if (total <= 0.0f || distance <= 0.0f) return GetPoint(0.0f);
    if (distance >= total) return GetPoint(1.0f);
    // Finds the first entry at or beyond the distance; the wanted point lies on the chord that
    // ends there.
    const auto it = std::lower_bound(lengthTable_.begin(), lengthTable_.end(), distance);
    const auto i = static_cast<std::size_t>(it - lengthTable_.begin());  // 1..samples: distance > table[0] = 0
    const float before = lengthTable_[i - 1];
    const float span = lengthTable_[i] - before;
    const float fraction = span > 0.0f ? (distance - before) / span : 0.0f;
    const float samples = static_cast<float>(lengthTable_.size() - 1);
    // With 64 samples, a distance halfway between entries 9 and 10 gives i = 10 and t = 9.5 / 64,
    // about 0.148.
    return GetPoint((static_cast<float>(i - 1) + fraction) / samples);
}

}  // namespace engine
