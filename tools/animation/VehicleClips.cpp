// Getting on and off the two-wheelers and the aircraft. None of them moves the root: the pull onto the
// enter point places the hero, and from StartTweak on the driver skeleton takes his pose over.
#include <algorithm>
#include <cmath>

#include "tools/animation/ClipSpec.h"

namespace ClipTool {

namespace {

using HB = Engine::HumanBone;
constexpr float kPi = Engine::Math::PI;

float Ramp(float t, float from, float to) { return std::clamp((t - from) / (to - from), 0.f, 1.f); }
float Arc(float t, float from, float to) { return std::sin(Ramp(t, from, to) * kPi); }

// Hands forward onto the bars or a grip; 0 leaves them hanging.
void Reach(Pose& p, float k) {
    p.euler.push_back({HB::LeftUpperArm, {0, 60 * k, 75 - 45 * k}});
    p.euler.push_back({HB::RightUpperArm, {0, -60 * k, -75 + 45 * k}});
    p.euler.push_back({HB::LeftLowerArm, {0, -10 - 20 * k, 0}});
    p.euler.push_back({HB::RightLowerArm, {0, 10 + 20 * k, 0}});
}

// Astride a motorcycle from its side: `side` +1 when the seat lies to the hero's right, as for the car
// doors. The near leg swings up and over the seat while the body slides onto it, then both feet find
// the pegs and the hands the bars.
Pose MountMotorcycle(float t, float side) {
    const float lift = Arc(t, 0.f, 0.6f);
    const float over = Ramp(t, 0.1f, 0.6f);
    const float seat = Ramp(t, 0.55f, 1.f);
    const HB nearUpper = side > 0 ? HB::RightUpperLeg : HB::LeftUpperLeg;
    const HB nearLower = side > 0 ? HB::RightLowerLeg : HB::LeftLowerLeg;
    const HB farUpper = side > 0 ? HB::LeftUpperLeg : HB::RightUpperLeg;
    const HB farLower = side > 0 ? HB::LeftLowerLeg : HB::RightLowerLeg;
    Pose p;
    p.euler = {{nearUpper, {-30 * lift - 45 * seat, 0, side * 75 * lift}},
               {nearLower, {60 * lift + 70 * seat, 0, 0}},
               {farUpper, {-45 * seat, 0, 0}},
               {farLower, {70 * seat, 0, 0}},
               {HB::Spine, {15 * seat, 0, -10 * side * lift}}};
    Reach(p, Ramp(t, 0.3f, 0.8f));
    p.hipsOffset = {0.35f * side * over, -0.15f * over, 0};
    return p;
}

// Up the step into a cabin: one knee high, a hand on the grip above the door, then down onto the seat.
Pose BoardCabin(float t) {
    const float step = Arc(t, 0.f, 0.55f);
    const float grip = Arc(t, 0.f, 0.7f);
    const float seat = Ramp(t, 0.45f, 0.95f);
    Pose p;
    p.euler = {{HB::RightUpperLeg, {-95 * step - 90 * seat * (1 - step), 0, 0}},
               {HB::RightLowerLeg, {100 * step + 90 * seat * (1 - step), 0, 0}},
               {HB::LeftUpperLeg, {-90 * seat, 0, 0}},
               {HB::LeftLowerLeg, {90 * seat, 0, 0}},
               {HB::Spine, {20 * step, 0, 0}},
               {HB::RightUpperArm, {0, -40 * grip, -75 + 135 * grip}},
               {HB::LeftUpperArm, {0, 0, 75}}};
    p.hipsOffset = {0, 0.25f * Arc(t, 0.f, 0.7f) - 0.45f * seat, 0};
    return p;
}

// Out of a cabin: the legs swing out of the seat, a short hop down and the knees take the landing.
Pose LeaveCabin(float t) {
    const float sit = 1 - Ramp(t, 0.f, 0.5f);
    const float land = Arc(t, 0.55f, 1.f);
    Pose p;
    p.euler = {{HB::LeftUpperLeg, {-90 * sit - 30 * land, 0, 0}},
               {HB::RightUpperLeg, {-90 * sit - 30 * land, 0, 0}},
               {HB::LeftLowerLeg, {90 * sit + 50 * land, 0, 0}},
               {HB::RightLowerLeg, {90 * sit + 50 * land, 0, 0}},
               {HB::Spine, {15 * land, 0, 0}}};
    Reach(p, 0.5f * sit);
    p.hipsOffset = {0, -0.45f * sit - 0.2f * land, 0};
    return p;
}

// Onto the wing with both hands on the cockpit's edge, knees up in turn, then in over the rim and down.
Pose ClimbIntoCockpit(float t) {
    const float climb = Ramp(t, 0.f, 0.5f);
    const float legs = std::sin(climb * 2 * kPi) * (1 - Ramp(t, 0.45f, 0.5f));
    const float seat = Ramp(t, 0.55f, 0.95f);
    Pose p;
    p.euler = {{HB::LeftUpperLeg, {-70 * std::max(0.f, legs) - 90 * seat, 0, 0}},
               {HB::RightUpperLeg, {-70 * std::max(0.f, -legs) - 90 * seat, 0, 0}},
               {HB::LeftLowerLeg, {80 * std::max(0.f, legs) + 90 * seat, 0, 0}},
               {HB::RightLowerLeg, {80 * std::max(0.f, -legs) + 90 * seat, 0, 0}},
               {HB::Spine, {30 * Arc(t, 0.f, 0.7f), 0, 0}}};
    Reach(p, 1 - seat * 0.5f);
    p.hipsOffset = {0, 0.6f * climb * (1 - seat) - 0.45f * seat, 0};
    return p;
}

// Up out of the cockpit onto the wing, then a jump down to the ground that the knees take.
Pose JumpFromCockpit(float t) {
    const float rise = Ramp(t, 0.f, 0.45f);
    const float drop = Ramp(t, 0.5f, 0.8f);
    const float land = Arc(t, 0.75f, 1.f);
    const float sit = 1 - rise;
    Pose p;
    p.euler = {{HB::LeftUpperLeg, {-90 * sit - 40 * land, 0, 0}},
               {HB::RightUpperLeg, {-90 * sit - 40 * land, 0, 0}},
               {HB::LeftLowerLeg, {90 * sit + 60 * land, 0, 0}},
               {HB::RightLowerLeg, {90 * sit + 60 * land, 0, 0}},
               {HB::Spine, {20 * land, 0, 0}}};
    Reach(p, Arc(t, 0.f, 0.5f));
    p.hipsOffset = {0, -0.45f * sit + 0.6f * rise * (1 - drop) - 0.25f * land, 0};
    return p;
}

ClipSpec GetIn(const char* name, float length, float tweakAt, std::function<Pose(float)> pose) {
    return {name, length, false, 0, 0, {{"StartTweak", tweakAt}}, std::move(pose)};
}
ClipSpec GetOut(const char* name, float length, std::function<Pose(float)> pose) {
    return {name, length, false, 0, 0, {{"ExitAnimStart", 0.05f}, {"ExitAnimEnd", 0.95f}}, std::move(pose)};
}

} // namespace

std::vector<ClipSpec> VehicleKindClips() {
    // The get-out of a side mirrors the bones as the car doors do; it runs the mount backwards.
    return {
        GetIn("get_in_motorcycle_right", 1.4f, 0.7f, [](float t) { return MountMotorcycle(t, 1.f); }),
        GetIn("get_in_motorcycle_left", 1.4f, 0.7f, [](float t) { return MountMotorcycle(t, -1.f); }),
        GetOut("get_out_motorcycle_right", 1.1f, [](float t) { return MountMotorcycle(1 - t, -1.f); }),
        GetOut("get_out_motorcycle_left", 1.1f, [](float t) { return MountMotorcycle(1 - t, 1.f); }),
        GetIn("get_in_helicopter", 1.6f, 0.65f, BoardCabin),
        GetOut("get_out_helicopter", 1.3f, LeaveCabin),
        GetIn("get_in_aircraft", 2.f, 0.7f, ClimbIntoCockpit),
        GetOut("get_out_aircraft", 1.6f, JumpFromCockpit),
    };
}

} // namespace ClipTool
