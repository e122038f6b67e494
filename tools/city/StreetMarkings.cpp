#include "tools/city/StreetMarkings.h"

#include "tools/city/Junctions.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace City {

namespace {

const Color kPaint(0.93f, 0.93f, 0.9f);
constexpr float kLine = 0.15f, kDash = 3.f, kDashPeriod = 9.f, kZebraDepth = kZebraTo - kZebraFrom,
                kStopLine = kStopLineDepth;

struct Span {
    float a, b;
};

// A road seen along its length: s runs along it, t across it.
class RoadFrame {
public:
    RoadFrame(const Road& road, Mesh& mesh) : road_(road), mesh_(mesh) {
        const Area& r = road.area;
        s0 = road.alongZ ? r.z0 : r.x0;
        s1 = road.alongZ ? r.z1 : r.x1;
        t0 = road.alongZ ? r.x0 : r.z0;
        t1 = road.alongZ ? r.x1 : r.z1;
    }
    void Paint(float sa, float sb, float ta, float tb) const {
        if (road_.alongZ)
            AddPaint(mesh_, std::min(ta, tb), std::min(sa, sb), std::max(ta, tb), std::max(sa, sb),
                     kPaintHeight, kPaint);
        else
            AddPaint(mesh_, std::min(sa, sb), std::min(ta, tb), std::max(sa, sb), std::max(ta, tb),
                     kPaintHeight, kPaint);
    }
    // The half of the road a driver heading along +s (forward) or -s keeps to: the right-hand one.
    Span RightLane(bool forward) const {
        const float mid = (t0 + t1) * 0.5f;
        // Facing +z the right hand points to +x; facing +x it points to -z.
        const bool upper = road_.alongZ == forward;
        return upper ? Span{mid, t1} : Span{t0, mid};
    }
    float s0, s1, t0, t1;

private:
    const Road& road_;
    Mesh& mesh_;
};

// Parts of [a, b] outside every gap.
std::vector<Span> Free(float a, float b, std::vector<Span> gaps) {
    std::sort(gaps.begin(), gaps.end(), [](const Span& x, const Span& y) { return x.a < y.a; });
    std::vector<Span> out;
    float at = a;
    for (const Span& g : gaps) {
        if (g.a > at) out.push_back({at, std::min(g.a, b)});
        at = std::max(at, g.b);
        if (at >= b) break;
    }
    if (at < b) out.push_back({at, b});
    return out;
}

void Line(const RoadFrame& f, float t, const std::vector<Span>& gaps) {
    for (const Span& s : Free(f.s0, f.s1, gaps))
        f.Paint(s.a, s.b, t - kLine * 0.5f, t + kLine * 0.5f);
}

// Dashes keep one rhythm along the whole road, so they line up across junctions.
void Dashes(const RoadFrame& f, float t, const std::vector<Span>& gaps) {
    for (const Span& s : Free(f.s0, f.s1, gaps))
        for (float d = std::floor((s.a - f.s0) / kDashPeriod) * kDashPeriod + f.s0; d < s.b;
             d += kDashPeriod) {
            const float a = std::max(d, s.a), b = std::min(d + kDash, s.b);
            if (b - a > 0.5f) f.Paint(a, b, t - kLine * 0.4f, t + kLine * 0.4f);
        }
}

// Stripes half a metre wide, as long as the crossing is deep, across the whole carriageway.
void Zebra(const RoadFrame& f, float sa, float sb) {
    for (float t = f.t0 + 0.5f; t + 0.5f <= f.t1 - 0.25f; t += 1.f)
        f.Paint(sa, sb, t, t + 0.5f);
}

// A crossing and the stop line before it where a road leaves a junction at `edge`, `outwards` along +s or -s.
void CrossingAt(const RoadFrame& f, float edge, bool outwards, std::vector<Span>& gaps) {
    const float dir = outwards ? 1.f : -1.f;
    Zebra(f, edge + dir * kZebraFrom, edge + dir * kZebraTo);
    // Drivers heading into the junction stop short of the crossing.
    const Span lane = f.RightLane(!outwards);
    const float stop = edge + dir * kStopAfterZebra;
    f.Paint(stop, stop + dir * kStopLine, lane.a + 0.2f, lane.b - 0.2f);
    const float far = edge + dir * (1.8f + kZebraDepth);
    gaps.push_back({std::min(edge, far), std::max(edge, far)});
}

void PaintAvenueLanes(const RoadFrame& f, const Road& road, const CityPlan& plan) {
    // A lane each way, the promenade on the inner side; the streets' mouths open on the outer side.
    const bool east = f.t0 >= 0;
    const float inner = east ? f.t0 : f.t1, outer = east ? f.t1 : f.t0;
    std::vector<Span> crossings, mouths;
    for (const Junction& j : FindJunctions(plan)) {
        if (j.alongZ != &road) continue;
        const bool across = j.alongX->area.x0 < f.t0 && j.alongX->area.x1 > f.t1;
        if (across)
            crossings.push_back({j.box.z0, j.box.z1}); // a road it runs into at its end
        else
            mouths.push_back({j.box.z0, j.box.z1});
        for (Direction d : {kNorth, kSouth}) {
            const Arm& arm = j.arms[d];
            if (!arm.exists) continue;
            const float dir = d == kNorth ? 1.f : -1.f;
            const float edge = j.node.z + dir * arm.edge;
            if (arm.zebra) {
                Zebra(f, edge + dir * kZebraFrom, edge + dir * kZebraTo);
                const float far = edge + dir * (kZebraTo + 0.5f);
                crossings.push_back({std::min(edge, far), std::max(edge, far)});
            }
            // Drivers coming in along this arm stop here, on their own half.
            const Span lane = f.RightLane(dir < 0);
            const float stop = j.node.z + dir * arm.stop;
            f.Paint(stop, stop + dir * kStopLineDepth, lane.a + 0.2f, lane.b - 0.2f);
        }
    }
    const float side = east ? 1.f : -1.f;
    Line(f, inner + side * 0.35f, crossings);
    std::vector<Span> outerGaps = crossings;
    outerGaps.insert(outerGaps.end(), mouths.begin(), mouths.end());
    Line(f, outer - side * 0.35f, outerGaps);
    Dashes(f, (f.t0 + f.t1) * 0.5f, crossings);
}

void PaintStreet(const RoadFrame& f, const Road& road, const CityPlan& plan) {
    std::vector<Span> gaps;
    for (const Road& other : plan.roads) {
        if (&other == &road || other.alongZ == road.alongZ) continue;
        const Area& a = road.area;
        const Area& b = other.area;
        const bool crossAcross = a.x0 < b.x1 && b.x0 < a.x1 && a.z0 < b.z1 && b.z0 < a.z1;
        if (crossAcross) {
            // A junction box: a crossing on each arm of this road that goes on beyond it.
            const float b0 = road.alongZ ? std::max(a.z0, b.z0) : std::max(a.x0, b.x0);
            const float b1 = road.alongZ ? std::min(a.z1, b.z1) : std::min(a.x1, b.x1);
            gaps.push_back({b0, b1});
            if (b0 > f.s0 + 1) CrossingAt(f, b0, false, gaps);
            if (b1 < f.s1 - 1) CrossingAt(f, b1, true, gaps);
            continue;
        }
        // The road ends against the other one (a street meeting the avenue).
        const float mid = (f.t0 + f.t1) * 0.5f;
        for (bool atStart : {true, false}) {
            const float s = atStart ? f.s0 - 0.5f : f.s1 + 0.5f;
            const float x = road.alongZ ? mid : s, z = road.alongZ ? s : mid;
            if (b.Contains(x, z)) CrossingAt(f, atStart ? f.s0 : f.s1, atStart, gaps);
        }
    }
    const float mid = (f.t0 + f.t1) * 0.5f;
    if (road.kind != RoadKind::Boulevard) {
        Dashes(f, mid, gaps);
        return;
    }
    // A double line either side of the median, and the lanes of each way parted by dashes.
    for (float side : {-1.f, 1.f}) {
        Line(f, mid + side * (road.spacer - 0.15f), gaps);
        Dashes(f, mid + side * (road.spacer + kLaneWidth), gaps);
    }
}

} // namespace

std::shared_ptr<Mesh> PaintRoad(const Road& road, const CityPlan& plan) {
    auto mesh = std::make_shared<Mesh>();
    RoadFrame frame(road, *mesh);
    if (road.kind == RoadKind::AvenueLanes)
        PaintAvenueLanes(frame, road, plan);
    else
        PaintStreet(frame, road, plan);
    return mesh;
}

} // namespace City
