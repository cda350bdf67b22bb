#pragma once

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Vec3.h"

namespace engine {

// A path made of cubic Bézier segments joined end to end, in its object's local
// space. Points come in the order anchor, handle, handle, anchor, handle, handle,
// anchor...: n segments take 3n + 1 points, and points past the last whole segment
// are ignored. With one to three points the path is the straight line from the
// first to the last; with none it is the object's origin.
//
// The parameter t runs from 0 (the first anchor) to 1 (the last) over the whole
// path, each segment taking an equal share; it is clamped to that range.
class BezierCurve : public Component {
public:
    void SetPoints(std::vector<Vec3> localPoints);
    const std::vector<Vec3>& Points() const { return points_; }
    void SetPoint(int index, const Vec3& local);
    // Appends a segment from the current end: two handles and the new end anchor.
    void AddSegment(const Vec3& handle1, const Vec3& handle2, const Vec3& end);
    int SegmentCount() const;

    // The world point at t.
    Vec3 GetPoint(float t) const;
    Vec3 GetLocalPoint(float t) const;
    // The world direction of travel at t (not normalised; zero where the curve stalls).
    Vec3 GetVelocity(float t) const;

    // The world length, summed over short chords (a few hundredths of a percent short of the truth).
    float Length() const;
    // The world point `distance` units along the path from its start, clamped to the path.
    Vec3 GetPointAtDistance(float distance) const;

private:
    // Segment index and its local parameter for a whole-path t.
    void Locate(float t, int& segment, float& u) const;
    void EnsureLengthTable() const;

    std::vector<Vec3> points_;
    // Cumulative world lengths at evenly spaced t, rebuilt when the points or the transform change.
    mutable std::vector<float> lengthTable_;
    mutable std::vector<Vec3> tableKey_;
};

}  // namespace engine
