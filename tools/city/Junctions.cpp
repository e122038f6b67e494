#include "tools/city/Junctions.h"

#include <algorithm>
#include <cmath>

namespace City {
namespace {

constexpr float kTouch = 0.5f;

bool Overlap(float a0, float a1, float b0, float b1) {
    return a0 < b1 && b0 < a1;
}

} // namespace

int Junction::ArmCount() const {
    return static_cast<int>(
        std::count_if(std::begin(arms), std::end(arms), [](const Arm& a) { return a.exists; }));
}

Vector3 DirectionVector(Direction d) {
    switch (d) {
    case kNorth:
        return {0, 0, 1};
    case kEast:
        return {1, 0, 0};
    case kSouth:
        return {0, 0, -1};
    case kWest:
        return {-1, 0, 0};
    }
    return {};
}

Vector3 RightOf(const Vector3& heading) {
    return {heading.z, 0, -heading.x};
}

std::vector<Junction> FindJunctions(const CityPlan& plan) {
    std::vector<Junction> out;
    for (const Road& z : plan.roads) {
        if (!z.alongZ) continue;
        for (const Road& x : plan.roads) {
            if (x.alongZ) continue;
            const Area& a = z.area;
            const Area& b = x.area;
            if (!Overlap(a.z0, a.z1, b.z0, b.z1)) continue;
            const bool crossing = Overlap(a.x0, a.x1, b.x0, b.x1);
            // A street that ends against the other road's side meets it too.
            const bool endsAgainst = std::fabs(b.x1 - a.x0) < kTouch || std::fabs(b.x0 - a.x1) < kTouch;
            if (!crossing && !endsAgainst) continue;
            Junction j;
            j.alongZ = &z;
            j.alongX = &x;
            j.box = {a.x0, b.z0, a.x1, b.z1};
            j.node = {z.centre(), 0, x.centre()};
            const struct {
                Direction d;
                bool exists;
                float edge;
            } arms[] = {{kNorth, a.z1 > j.box.z1 + kTouch, j.box.z1 - j.node.z},
                        {kEast, b.x1 > j.box.x1 + kTouch, j.box.x1 - j.node.x},
                        {kSouth, a.z0 < j.box.z0 - kTouch, j.node.z - j.box.z0},
                        {kWest, b.x0 < j.box.x0 - kTouch, j.node.x - j.box.x0}};
            for (const auto& s : arms) {
                Arm& arm = j.arms[s.d];
                arm.exists = s.exists;
                arm.road = &j.RoadOf(s.d);
                arm.edge = s.edge;
                arm.halfWidth = arm.road->halfWidth();
            }
            for (Direction d : kDirections) {
                Arm& arm = j.arms[d];
                if (!arm.exists) continue;
                // The avenue's carriageways have their zebras north of the streets' mouths, and one at
                // each end.
                arm.zebra = arm.road->kind != RoadKind::AvenueLanes || d == kNorth ||
                            (d == kSouth && !j.arms[kNorth].exists);
                arm.stop = arm.edge + (arm.zebra ? kStopAfterZebra : kStopWithoutZebra);
            }
            out.push_back(j);
        }
    }
    return out;
}

} // namespace City
