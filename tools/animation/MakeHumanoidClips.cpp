// Writes the procedural clip set for the standard humanoid skeleton into assets/animation/clips/.
//   make_humanoid_clips [output folder]
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/animation/HumanBone.h"
#include "engine/math/Math.h"
#include "tools/animation/ClipSpec.h"

using Engine::HumanBone;
using Engine::Vector3;
using Json = nlohmann::json;
using ClipTool::ClipSpec;
using ClipTool::Event;
using ClipTool::Pose;

namespace {

// Bakes pose functions into keyframed JSON clips, one file per clip. main joins the list from
// Specs with the one from VehicleKindClips and hands each entry to MakeClip, which calls the
// entry's pose function at evenly spaced phases from 0 to 1 and turns the angles into quaternion
// curves, then adds the hips, root motion and events. The pose helpers here keep no state and
// build a fresh Pose from their arguments alone. MakeClip depends on that, since it calls the same
// function many times over, once per bone and key.
constexpr float kTau = 6.2831853f;

// Sitting down through a door: the near leg goes in first, the body slides towards the seat and the
// seat pose is taken over by the vehicle's driver skeleton from StartTweak on. No root motion: the pull
// onto the enter point places the hero.
ClipSpec GetInSide(const char* name, float side) {
    using HB = HumanBone;
    // The values follow the field order of ClipSpec: name, length, loop, forwardSpeed, upHeight,
    // events, pose, sideSpeed. Inserting a field in the struct shifts the meaning of each list
    // written this way. The lambda captures side by value because it is called long after this
    // function has returned.
    return {name,
            1.5f,
            false,
            0,
            0,
            {{"StartTweak", 0.6f}},
            [side](float t) {
                // Reaches 1 at t = 2/3 and holds, so the near leg is fully folded for the last
                // third of the clip.
                const float nearLeg = std::min(1.f, t * 1.5f);
                // Same rate as the near leg but 0.3 behind: it stays 0 until t = 0.2 and reaches 1
                // at about t = 0.87. At the StartTweak event (t = 0.6) the near leg is at 0.9 and
                // this one at 0.6.
                const float farLeg = std::clamp(t * 1.5f - 0.3f, 0.f, 1.f);
                const HumanBone nearUpper = side > 0 ? HB::RightUpperLeg : HB::LeftUpperLeg;
                const HumanBone farUpper = side > 0 ? HB::LeftUpperLeg : HB::RightUpperLeg;
                const HumanBone nearLower = side > 0 ? HB::RightLowerLeg : HB::LeftLowerLeg;
                const HumanBone farLower = side > 0 ? HB::LeftLowerLeg : HB::RightLowerLeg;
                Pose p;
                // Thigh -90 and knee 90 make the seated shape; negative x lifts the thigh forward,
                // positive x folds the knee. The spine's lean follows half a sine, so it is zero
                // at both ends and strongest, 12 degrees, at mid clip.
                p.euler = {{nearUpper, {-90 * nearLeg, 0, 0}},
                           {farUpper, {-90 * farLeg, 0, 0}},
                           {nearLower, {90 * nearLeg, 0, 0}},
                           {farLower, {90 * farLeg, 0, 0}},
                           {HB::Spine, {0, 0, -12 * side * std::sin(t * Engine::Math::PI)}}};
                // The slide and the drop share one ramp that ends at t = 0.83, shortly before the
                // far leg is done. Fully seated, the hips are 0.25 m to the side and at 0.95 -
                // 0.45 = 0.5 m height.
                p.hipsOffset = {0.25f * side * std::min(1.f, t * 1.2f), -0.45f * std::min(1.f, t * 1.2f), 0};
                return p;
            },
            0};
}

// Stepping out: the near leg leaves first and the body rises; he was placed at the exit point already.
ClipSpec GetOutSide(const char* name, float side) {
    using HB = HumanBone;
    // Plays the seated pose of GetInSide back to standing, with the same leg timing but a shorter
    // clip.
    return {name,
            1.2f,
            false,
            0,
            0,
            {{"ExitAnimStart", 0.05f}, {"ExitAnimEnd", 0.95f}},
            [side](float t) {
                // Both factors run from 1 (seated) to 0 (standing): the near leg is straight at t
                // = 2/3, while the far leg stays folded until t = 0.2 and is straight at about t =
                // 0.87.
                const float nearLeg = 1.f - std::min(1.f, t * 1.5f);
                const float farLeg = 1.f - std::clamp(t * 1.5f - 0.3f, 0.f, 1.f);
                // The choice of legs is mirrored against GetInSide: with side +1 the right leg is
                // nearest the seat when getting in, but once seated the left leg is nearest the
                // same door.
                const HumanBone nearUpper = side > 0 ? HB::LeftUpperLeg : HB::RightUpperLeg;
                const HumanBone farUpper = side > 0 ? HB::RightUpperLeg : HB::LeftUpperLeg;
                const HumanBone nearLower = side > 0 ? HB::LeftLowerLeg : HB::RightLowerLeg;
                const HumanBone farLower = side > 0 ? HB::RightLowerLeg : HB::LeftLowerLeg;
                Pose p;
                p.euler = {{nearUpper, {-90 * nearLeg, 0, 0}},
                           {farUpper, {-90 * farLeg, 0, 0}},
                           {nearLower, {90 * nearLeg, 0, 0}},
                           {farLower, {90 * farLeg, 0, 0}},
                           {HB::Spine, {0, 0, 10 * side * std::sin(t * Engine::Math::PI)}}};
                // No sideways part here, unlike GetInSide, as the hero already stands at the exit
                // point. The rise is linear over the whole clip, so the hips arrive at standing
                // height only at t = 1, after both legs are straight.
                p.hipsOffset = {0, -0.45f * (1.f - t), 0};
                return p;
            },
            0};
}

// Sine measured in whole cycles: phase and shift are fractions of a turn, so Wave(0.25) is 1 and a
// shift of 0.25 turns the sine into a cosine. In a looped clip cycles must be a whole number, or
// the end of the motion will not meet its start.
float Wave(float phase, float cycles = 1, float shift = 0) {
    return std::sin((phase * cycles + shift) * kTau);
}

// A gait: legs swing opposite, arms counter-swing, the body bobs twice per cycle.
Pose Gait(float phase, float legSwing, float armSwing, float lean, float bob) {
    float s = Wave(phase);
    Pose p;
    // With s > 0 the left leg is forward and its knee bent by up to 0.8 of the swing, while the
    // right knee stays straight; with s < 0 the roles swap. For walk (legSwing 25) at phase 0.25
    // that gives the left thigh -25, the left knee 20 and the right thigh 25. The 70 on the upper
    // arms brings them down from the sideways rest pose.
    p.euler = {{HumanBone::Spine, {lean, 0, 0}},
               {HumanBone::LeftUpperLeg, {-legSwing * s, 0, 0}},
               {HumanBone::RightUpperLeg, {legSwing * s, 0, 0}},
               {HumanBone::LeftLowerLeg, {legSwing * 0.8f * std::max(0.f, s), 0, 0}},
               {HumanBone::RightLowerLeg, {legSwing * 0.8f * std::max(0.f, -s), 0, 0}},
               {HumanBone::LeftUpperArm, {armSwing * s, 0, 70}},
               {HumanBone::RightUpperArm, {-armSwing * s, 0, -70}},
               {HumanBone::LeftLowerArm, {0, -20, 0}},
               {HumanBone::RightLowerArm, {0, 20, 0}}};
    // The shifted double wave is a cosine, so the hips are lowest at phases 0 and 0.5, where the
    // gait clips put their FootStep events, and back at rest height at 0.25 and 0.75. The bob only
    // ever lowers: with 0.03 the hips move between 0.92 and 0.95 m.
    p.hipsOffset = {0, -bob * (0.5f + 0.5f * Wave(phase, 2, 0.25f)), 0};
    return p;
}

// Relaxed standing pose that many clips build on by pushing further entries. A bone listed twice
// is no conflict: MakeClip adds up the angles of all entries for the same bone, so what is pushed
// later is an offset on top of these values, not a replacement.
Pose ArmsDown(float breathe) {
    Pose p;
    p.euler = {{HumanBone::Chest, {breathe, 0, 0}},
               {HumanBone::LeftUpperArm, {0, 0, 75}},
               {HumanBone::RightUpperArm, {0, 0, -75}},
               {HumanBone::LeftLowerArm, {0, -10, 0}},
               {HumanBone::RightLowerArm, {0, 10, 0}}};
    return p;
}

// A strike with the right arm for side > 0, otherwise with the left.
Pose Swing(float phase, float side) {
    // Out and back within the first 62.5% of the clip: the peak is at phase 0.3125, and from 0.625
    // on the clamp holds the sine at its end, so the arm rests for the remainder.
    float t = std::sin(std::min(phase * 1.6f, 1.f) * Engine::Math::PI);
    Pose p = ArmsDown(0);
    p.euler.push_back({HumanBone::Chest, {0, side * 40 * t, 0}});
    // Added to ArmsDown's angles: for side 1 the right upper arm gets z = -75 - 20 = -95
    // throughout, and x = -90 at the peak. The forearm starts bent at 10 + 30 = 40 degrees and
    // opens to 10 as the blow lands.
    p.euler.push_back(
        {side > 0 ? HumanBone::RightUpperArm : HumanBone::LeftUpperArm, {-90 * t, 0, -side * 20}});
    p.euler.push_back(
        {side > 0 ? HumanBone::RightLowerArm : HumanBone::LeftLowerArm, {0, side * 30 * (1 - t), 0}});
    return p;
}

// Two-handed aiming pose; recoil scales the kick on top of it, and 0 gives the still pose that aim
// and the strafing clips use.
Pose Aim(float phase, float recoil) {
    Pose p;
    // The kick is full at phase 0 and decays quickly: about 0.14 of it is left at phase 0.25 and
    // 0.0003 at phase 1, so a shot ends practically in the plain aiming pose. At full kick the
    // right upper arm goes from -80 to -90.
    float kick = recoil * std::exp(-phase * 8.f);
    p.euler = {{HumanBone::Chest, {-kick * 5, 0, 0}},
               {HumanBone::RightUpperArm, {-80 - kick * 10, 10, -10}},
               {HumanBone::RightLowerArm, {0, 10, 0}},
               {HumanBone::LeftUpperArm, {-70, -30, 10}},
               {HumanBone::LeftLowerArm, {0, -60, 0}}};
    return p;
}

// legSwing 0 gives the standing crouch, in which only the chest moves, by one degree either way.
Pose Crouched(float phase, float legSwing) {
    float s = Wave(phase);
    Pose p = ArmsDown(Wave(phase));
    p.euler.push_back({HumanBone::Spine, {20, 0, 0}});
    // The thighs swing around -70, so a swing of 25 moves them between -45 and -95, in opposite
    // phase. The knees keep a fixed 100 and the hips stay 0.4 m down, so there is no bob.
    p.euler.push_back({HumanBone::LeftUpperLeg, {-70 - legSwing * s, 0, 0}});
    p.euler.push_back({HumanBone::RightUpperLeg, {-70 + legSwing * s, 0, 0}});
    p.euler.push_back({HumanBone::LeftLowerLeg, {100, 0, 0}});
    p.euler.push_back({HumanBone::RightLowerLeg, {100, 0, 0}});
    p.hipsOffset = {0, -0.4f, 0};
    return p;
}

// The arms' rest pose points them out to the sides: a turn about z raises or lowers them (up for the right
// arm is positive, for the left negative), a turn about y swings them forward or back.

// Climbing over an obstacle: hands up onto the top, then the legs come after.
Pose ClimbOver(float phase) {
    using HB = HumanBone;
    Pose p;
    // Two cycles per clip, so each leg is drawn up twice, by turns.
    const float s = Wave(phase, 2);
    // Both arms move together: at s = 1 they are at z -40 and 60 - 20 = 40, at s = -1 they are
    // raised to -80 and 80. The legs use the two halves of the wave, so one hangs straight while
    // the other lifts. The rise itself is not in this pose; it comes from the clip's upHeight.
    p.euler = {{HB::Spine, {25, 0, 0}},
               {HB::LeftUpperArm, {0, 60, -60 + 20 * s}},
               {HB::RightUpperArm, {0, -60, 60 - 20 * s}},
               {HB::LeftUpperLeg, {-60 * std::max(0.f, s), 0, 0}},
               {HB::RightUpperLeg, {-60 * std::max(0.f, -s), 0, 0}},
               {HB::LeftLowerLeg, {70 * std::max(0.f, s), 0, 0}},
               {HB::RightLowerLeg, {70 * std::max(0.f, -s), 0, 0}}};
    return p;
}

// On a wall, chest to it: the arms reach and the legs push in turn; dx, dy say where the climb goes.
Pose OnWall(float phase, float dx, float dy) {
    using HB = HumanBone;
    const float s = Wave(phase);
    // Added with the same sign to both arms, whose up directions are opposite, so one arm rises
    // while the other sinks. At s = 1 and dy = 1 the right arm is at 110 + 25 = 135 and the left
    // at -85, with the left thigh drawn up to -65: opposite hand and foot climb together. A
    // negative dy swaps the sides.
    const float reach = std::fabs(dy) > 0 ? 25 * s * dy : 0;
    // Has opposite signs on the arms, so they raise and lower together, but the same sign on both
    // thighs, which sway to the same side.
    const float spread = 15 * s * dx;
    Pose p;
    p.euler = {{HB::Spine, {-5, 0, 0}},
               {HB::LeftUpperArm, {0, 20, -110 + reach + spread}},
               {HB::RightUpperArm, {0, -20, 110 + reach - spread}},
               {HB::LeftLowerArm, {0, -30, 0}},
               {HB::RightLowerArm, {0, 30, 0}},
               {HB::LeftUpperLeg, {-40 - reach, 0, 10 + spread}},
               {HB::RightUpperLeg, {-40 + reach, 0, -10 + spread}},
               {HB::LeftLowerLeg, {70, 0, 0}},
               {HB::RightLowerLeg, {70, 0, 0}}};
    return p;
}

// Side steps: the legs open and close across the body.
Pose Side(float phase, float side) {
    float s = Wave(phase);
    // The upper body holds the aiming pose without recoil, and only the legs and hips are
    // animated.
    Pose p = Aim(0, 0);
    // Each leg moves in its own half of the cycle and hangs straight in the other. The sideways
    // travel comes from the clip's sideSpeed, whose sign has to agree with side.
    p.euler.push_back({HumanBone::LeftUpperLeg, {0, 0, side * 20 * std::max(0.f, s)}});
    p.euler.push_back({HumanBone::RightUpperLeg, {0, 0, side * 20 * std::max(0.f, -s)}});
    p.hipsOffset = {0, -0.02f * (0.5f + 0.5f * Wave(phase, 2, 0.25f)), 0};
    return p;
}

// Eased ramp from 0 to 1 that starts and stops without a jerk. Input outside 0 to 1 is clamped, so
// callers can pass a shifted phase to start late and finish early; Smooth(0.25) is about 0.16.
float Smooth(float x) {
    x = std::clamp(x, 0.f, 1.f);
    return x * x * (3 - 2 * x);
}

// Getting up off the ground: the body starts lying flat, on its back (hips turned face up) or on its
// chest, draws its legs in, rises and ends standing. Every bone it moves is keyed from the first frame,
// so a ragdoll blended into either clip is posed whole.
Pose GetUp(float phase, bool fromBack) {
    // Turning runs from phase 0.15 to 0.75 and rising from 0.3 to 0.9, so the body begins to tip
    // before it lifts and stands still for the last tenth. At phase 0.45 the turn is half done and
    // the tuck is at its peak, while the hips have climbed only from 0.12 to about 0.25 m.
    const float turn = Smooth((phase - 0.15f) / 0.6f);    // hips from lying to upright
    const float rise = Smooth((phase - 0.3f) / 0.6f);     // hips from the ground to standing height
    const float tuck = std::sin(Engine::Math::PI * turn); // legs drawn in and the torso bent meanwhile
    const float lying = fromBack ? -90.f : 90.f;
    Pose p;
    // Entries stay in the list even where tuck makes them 0, as at the start and the end; dropping
    // them there would leave the pose incomplete. At phase 1 only the arm angles remain, the same
    // as in ArmsDown, so the clip runs on smoothly into clips based on it.
    p.euler = {{HumanBone::Hips, {lying * (1 - turn), 0, 0}},
               {HumanBone::Spine, {(fromBack ? 50.f : -20.f) * tuck, 0, 0}},
               {HumanBone::Chest, {(fromBack ? 20.f : -10.f) * tuck, 0, 0}},
               {HumanBone::Head, {(fromBack ? 10.f : -30.f) * tuck, 0, 0}},
               {HumanBone::LeftUpperLeg, {-100 * tuck, 0, 0}},
               {HumanBone::RightUpperLeg, {-60 * tuck, 0, 0}},
               {HumanBone::LeftLowerLeg, {120 * tuck, 0, 0}},
               {HumanBone::RightLowerLeg, {90 * tuck, 0, 0}},
               {HumanBone::LeftUpperArm, {(fromBack ? 20.f : -70.f) * tuck, 0, 75}},
               {HumanBone::RightUpperArm, {(fromBack ? 20.f : -70.f) * tuck, 0, -75}},
               {HumanBone::LeftLowerArm, {0, -10 - 40 * tuck, 0}},
               {HumanBone::RightLowerArm, {0, 10 + 40 * tuck, 0}}};
    // Lying, the hips rest a hand's width above the ground.
    p.hipsOffset = {0, -0.83f * (1 - rise), 0};
    return p;
}

// The clip list. A name becomes the file name, so it must be unique, or the later clip overwrites
// the earlier. forwardSpeed and sideSpeed are per second, but upHeight is the total for the clip:
// wall_climb_up rises 0.96 m in 0.8 s, which is 1.2 m/s. The pose functions must list the same
// bones at each phase, as MakeClip looks for bones at three phases only.
std::vector<ClipSpec> Specs() {
    using HB = HumanBone;
    return {
        {"idle", 2.f, true, 0, 0, {}, [](float t) { return ArmsDown(2 * Wave(t)); }},
        {"dance",
         1.2f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             // The shift of 0.5 puts the right arm half a beat behind the left, so the arms pump
             // by turns instead of mirroring each other.
             p.euler = {{HB::Spine, {0, 15 * Wave(t), 8 * Wave(t, 2)}},
                        {HB::LeftUpperArm, {-30, 0, 140 + 25 * Wave(t, 2)}},
                        {HB::RightUpperArm, {-30, 0, -140 - 25 * Wave(t, 2, 0.5f)}},
                        {HB::LeftLowerArm, {0, -30 - 20 * Wave(t, 2), 0}},
                        {HB::RightLowerArm, {0, 30 + 20 * Wave(t, 2, 0.5f), 0}},
                        {HB::LeftUpperLeg, {-15 * std::max(0.f, Wave(t)), 0, 0}},
                        {HB::RightUpperLeg, {-15 * std::max(0.f, -Wave(t)), 0, 0}},
                        {HB::LeftLowerLeg, {25 * std::max(0.f, Wave(t)), 0, 0}},
                        {HB::RightLowerLeg, {25 * std::max(0.f, -Wave(t)), 0, 0}}};
             // 1 + Wave runs from 0 to 2, so the hips dip by up to 0.08 m and never rise above
             // standing height.
             p.hipsOffset = {0, -0.04f * (1 + Wave(t, 2)), 0};
             return p;
         }},
        {"walk",
         1.f,
         true,
         1.5f,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Gait(t, 25, 20, 3, 0.03f); }},
        {"run",
         0.7f,
         true,
         4.f,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Gait(t, 45, 40, 10, 0.06f); }},
        {"sprint",
         0.55f,
         true,
         7.f,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Gait(t, 60, 55, 18, 0.08f); }},
        {"jump",
         0.6f,
         false,
         0,
         0,
         {},
         [](float t) {
             // The legs fold in proportion to t and stay folded at the end, with the left leg
             // further up than the right.
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::LeftUpperLeg, {-40 * t, 0, 0}});
             p.euler.push_back({HB::RightUpperLeg, {-20 * t, 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {70 * t, 0, 0}});
             p.euler.push_back({HB::RightLowerLeg, {40 * t, 0, 0}});
             return p;
         }},
        {"fall",
         1.f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             // The right leg has no entry and so gets no curve in this clip.
             p.euler = {{HB::LeftUpperArm, {-20, 0, 40 + 10 * Wave(t)}},
                        {HB::RightUpperArm, {-20, 0, -40 - 10 * Wave(t)}},
                        {HB::LeftUpperLeg, {-20, 0, 0}},
                        {HB::LeftLowerLeg, {35, 0, 0}}};
             return p;
         }},
        {"land",
         0.5f,
         false,
         0,
         0,
         {},
         [](float t) {
             // Half a sine: standing at both ends, deepest at mid clip with the hips at 0.95 -
             // 0.25 = 0.7 m.
             float k = std::sin(t * Engine::Math::PI);
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::LeftUpperLeg, {-50 * k, 0, 0}});
             p.euler.push_back({HB::RightUpperLeg, {-50 * k, 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {90 * k, 0, 0}});
             p.euler.push_back({HB::RightLowerLeg, {90 * k, 0, 0}});
             p.hipsOffset = {0, -0.25f * k, 0};
             return p;
         }},
        {"climb_low",
         0.9f,
         false,
         0.5f,
         1.0f,
         {{"ClimbStart", 0.08f}, {"ClimbEnd", 0.75f}},
         [](float t) { return ClimbOver(t); }},
        {"climb_medium",
         1.2f,
         false,
         0.4f,
         1.5f,
         {{"ClimbStart", 0.1f}, {"ClimbEnd", 1.0f}},
         [](float t) { return ClimbOver(t); }},
        {"wall_idle", 1.2f, true, 0, 0, {}, [](float t) { return OnWall(t * 0.25f, 0, 0); }},
        {"wall_climb_up", 0.8f, true, 0, 0.96f, {}, [](float t) { return OnWall(t, 0, 1); }},
        {"wall_climb_down", 0.8f, true, 0, -0.96f, {}, [](float t) { return OnWall(t, 0, -1); }},
        {"wall_climb_right", 0.8f, true, 0, 0, {}, [](float t) { return OnWall(t, 1, 0); }, 1.0f},
        {"wall_climb_left", 0.8f, true, 0, 0, {}, [](float t) { return OnWall(t, -1, 0); }, -1.0f},
        {"swim",
         1.4f,
         true,
         1.2f,
         0,
         {},
         [](float t) {
             Pose p;
             float s = Wave(t);
             // The arms stroke by turns: when one is at -120 the other is at 0. The legs kick
             // twice for each arm cycle.
             p.euler = {{HB::Spine, {60, 0, 0}},
                        {HB::LeftUpperArm, {-120 * (0.5f + 0.5f * s), 0, 0}},
                        {HB::RightUpperArm, {-120 * (0.5f - 0.5f * s), 0, 0}},
                        {HB::LeftUpperLeg, {15 * Wave(t, 2), 0, 0}},
                        {HB::RightUpperLeg, {-15 * Wave(t, 2), 0, 0}}};
             return p;
         }},
        {"fly",
         1.5f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             p.euler = {{HB::Spine, {70, 0, 0}},
                        {HB::RightUpperArm, {-170, 0, 0}},
                        {HB::LeftUpperArm, {0, 0, 80}},
                        {HB::LeftUpperLeg, {5 * Wave(t), 0, 0}},
                        {HB::RightUpperLeg, {-5 * Wave(t), 0, 0}}};
             return p;
         }},
        {"glide",
         1.5f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             p.euler = {{HB::Spine, {50, 0, 0}},
                        {HB::LeftUpperArm, {0, 0, 10 + 3 * Wave(t)}},
                        {HB::RightUpperArm, {0, 0, -10 - 3 * Wave(t)}}};
             return p;
         }},
        {"aim", 1.f, true, 0, 0, {}, [](float) { return Aim(0, 0); }},
        {"shoot", 0.3f, false, 0, 0, {{"Shoot", 0.05f}}, [](float t) { return Aim(t, 1); }},
        {"melee_1", 0.6f, false, 0, 0, {}, [](float t) { return Swing(t, 1); }},
        {"melee_2", 0.6f, false, 0, 0, {}, [](float t) { return Swing(t, -1); }},
        {"melee_3",
         0.8f,
         false,
         0.5f,
         0,
         {},
         [](float t) {
             // The kick is spread over the whole clip and peaks at t = 0.5, later than the arm,
             // which peaks at 0.3125.
             Pose p = Swing(t, 1);
             p.euler.push_back({HB::RightUpperLeg, {-80 * std::sin(t * Engine::Math::PI), 0, 0}});
             return p;
         }},
        {"get_in_vehicle",
         1.5f,
         false,
         0.6f,
         0,
         {{"StartTweak", 0.6f}},
         [](float t) {
             // Same leg and hip timing as GetInSide with the left leg first, but with neither lean
             // nor sideways slide. Here root motion carries the hero in: 0.6 m/s over 1.5 s is 0.9
             // m forward.
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::LeftUpperLeg, {-90 * std::min(1.f, t * 1.5f), 0, 0}});
             p.euler.push_back({HB::RightUpperLeg, {-90 * std::clamp(t * 1.5f - 0.3f, 0.f, 1.f), 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {90 * std::min(1.f, t * 1.5f), 0, 0}});
             p.euler.push_back({HB::RightLowerLeg, {90 * std::clamp(t * 1.5f - 0.3f, 0.f, 1.f), 0, 0}});
             p.hipsOffset = {0, -0.45f * std::min(1.f, t * 1.2f), 0};
             return p;
         }},
        {"get_out_vehicle",
         1.2f,
         false,
         -0.6f,
         0,
         {{"ExitAnimStart", 0.05f}, {"ExitAnimEnd", 0.95f}},
         [](float t) {
             // Both legs unfold together and evenly, while root motion moves him 0.6 * 1.2 = 0.72
             // m backwards.
             float k = 1 - t;
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::LeftUpperLeg, {-90 * k, 0, 0}});
             p.euler.push_back({HB::RightUpperLeg, {-90 * k, 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {90 * k, 0, 0}});
             p.euler.push_back({HB::RightLowerLeg, {90 * k, 0, 0}});
             p.hipsOffset = {0, -0.45f * k, 0};
             return p;
         }},
        // Per door side: `side` +1 when the seat lies to the hero's right (he stands at the car's left
        // door), -1 for the other door. The far leg follows the near one in.
        GetInSide("get_in_vehicle_right", 1.f),
        GetInSide("get_in_vehicle_left", -1.f),
        GetOutSide("get_out_vehicle_right", 1.f),
        GetOutSide("get_out_vehicle_left", -1.f),
        {"jump_out_vehicle",
         1.05f,
         false,
         0,
         0,
         {},
         [](float t) {
             // Tucked, then thrown out arms first.
             const float k = std::sin(std::min(1.f, t * 1.4f) * Engine::Math::PI * 0.5f);
             Pose p;
             p.euler = {{HB::Spine, {40 * k, 0, 0}},
                        {HB::LeftUpperArm, {0, 0, -60 * k}},
                        {HB::RightUpperArm, {0, 0, 60 * k}},
                        {HB::LeftUpperLeg, {-60 * k, 0, 0}},
                        {HB::RightUpperLeg, {-40 * k, 0, 0}},
                        {HB::LeftLowerLeg, {70 * k, 0, 0}},
                        {HB::RightLowerLeg, {50 * k, 0, 0}}};
             p.hipsOffset = {0, -0.3f * k, 0};
             return p;
         },
         -1.5f},
        {"death",
         1.2f,
         false,
         -0.3f,
         0,
         {},
         [](float t) {
             // The fall is over at about t = 0.77 and the body then lies still, with the hips at
             // 0.95 - 0.8 = 0.15 m.
             float k = std::min(1.f, t * 1.3f);
             Pose p;
             p.euler = {{HB::Spine, {-80 * k, 0, 0}},
                        {HB::LeftUpperArm, {0, 0, 30}},
                        {HB::RightUpperArm, {0, 0, -30}}};
             p.hipsOffset = {0, -0.8f * k, 0};
             return p;
         }},
        {"get_up",
         1.6f,
         false,
         0,
         0,
         {},
         [](float t) {
             // Fades a kneeling pose out evenly: only the left leg is folded, and at t = 1 just
             // ArmsDown is left.
             float k = 1 - t;
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::Spine, {80 * k, 0, 0}});
             p.euler.push_back({HB::LeftUpperLeg, {-100 * k, 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {120 * k, 0, 0}});
             p.hipsOffset = {0, -0.7f * k, 0};
             return p;
         }},
        {"get_up_back", 2.2f, false, 0, 0, {}, [](float t) { return GetUp(t, true); }},
        {"get_up_chest", 2.f, false, 0, 0, {}, [](float t) { return GetUp(t, false); }},
        {"smash",
         1.f,
         false,
         0,
         0,
         {{"Smash", 0.5f}},
         [](float t) {
             // The arms go up along a quarter sine that would end at t = 0.5, but the blow takes
             // over from t = 0.4.
             float up = std::sin(std::min(t * 2.f, 1.f) * Engine::Math::PI * 0.5f);
             // The blow takes a tenth of the clip, from 0.4 to 0.5, and is complete exactly at the
             // Smash event. Moving one means moving the other. With 12 steps per clip, the key at
             // 5/12 is still at 0.17 and the next one, at 0.5, is at 1.
             float down = std::clamp((t - 0.4f) * 10.f, 0.f, 1.f);
             // Fades the raised arms out as the blow comes in. At t = 0.4 the arms are at about
             // -152, at t = 0.5 at 40, and they hold there to the end.
             float k = up * (1 - down);
             Pose p;
             p.euler = {{HB::Spine, {40 * down, 0, 0}},
                        {HB::LeftUpperArm, {-160 * k + 40 * down, 0, 20}},
                        {HB::RightUpperArm, {-160 * k + 40 * down, 0, -20}},
                        {HB::LeftUpperLeg, {-50 * down, 0, 0}},
                        {HB::RightUpperLeg, {-50 * down, 0, 0}},
                        {HB::LeftLowerLeg, {70 * down, 0, 0}},
                        {HB::RightLowerLeg, {70 * down, 0, 0}}};
             p.hipsOffset = {0, -0.35f * down, 0};
             return p;
         }},
        {"crouch", 1.6f, true, 0, 0, {}, [](float t) { return Crouched(t, 0); }},
        {"crouch_walk",
         1.1f,
         true,
         1.2f,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Crouched(t, 25); }},
        {"walk_back",
         1.f,
         true,
         -1.5f,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Gait(1 - t, 25, 20, -2, 0.03f); }},
        {"strafe_right",
         0.9f,
         true,
         0,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Side(t, 1); },
         1.5f},
        {"strafe_left",
         0.9f,
         true,
         0,
         0,
         {{"FootStep", 0.f}, {"FootStep", 0.5f}},
         [](float t) { return Side(t, -1); },
         -1.5f},
        {"rope_drag",
         0.8f,
         false,
         0,
         0,
         {},
         [](float t) {
             float k = std::sin(t * Engine::Math::PI);
             Pose p;
             // The arm starts stretched out at -90, is pulled in to -30 with the elbow bent by 80
             // at mid clip, and ends stretched out again.
             p.euler = {{HB::Spine, {-15 * k, 0, 0}},
                        {HB::RightUpperArm, {-90 + 60 * k, 0, -10}},
                        {HB::RightLowerArm, {0, 80 * k, 0}},
                        {HB::LeftUpperArm, {-60 + 40 * k, 0, 10}},
                        {HB::LeftUpperLeg, {-20 * k, 0, 0}}};
             return p;
         }},
        {"rope_fail",
         0.6f,
         false,
         0,
         0,
         {},
         [](float t) {
             float k = std::sin(t * Engine::Math::PI);
             Pose p = ArmsDown(0);
             // ArmsDown's z of -75 still applies to this arm, so the push only adds the swing
             // about x.
             p.euler.push_back({HB::RightUpperArm, {-100 * k, 0, 0}});
             p.euler.push_back({HB::Head, {10 * k, 0, 0}});
             return p;
         }},
        {"rope_fly",
         1.f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             // Rotating the hips tilts the whole body, and the head is turned back by 30 so that
             // it does not follow the full tilt.
             p.euler = {{HB::Hips, {40, 0, 0}},
                        {HB::Head, {-30, 0, 0}},
                        {HB::RightUpperArm, {0, -50, 60}},
                        {HB::LeftUpperArm, {0, 30, 55 + 5 * Wave(t)}},
                        {HB::LeftUpperLeg, {15 + 5 * Wave(t), 0, 0}},
                        {HB::RightUpperLeg, {25 - 5 * Wave(t), 0, 0}},
                        {HB::RightLowerLeg, {30, 0, 0}}};
             return p;
         }},
        {"fly_forward",
         1.2f,
         true,
         0,
         0,
         {},
         [](float t) {
             Pose p;
             // Lying along the flight, one fist ahead, the other arm along the side.
             p.euler = {{HB::Hips, {80, 0, 0}},
                        {HB::Head, {-60, 0, 0}},
                        {HB::RightUpperArm, {0, -10, 85}},
                        {HB::LeftUpperArm, {0, 0, 75}},
                        {HB::LeftUpperLeg, {3 * Wave(t), 0, 0}},
                        {HB::RightUpperLeg, {-3 * Wave(t), 0, 0}},
                        {HB::RightLowerLeg, {10, 0, 0}}};
             return p;
         }},
        {"super_kick",
         0.9f,
         false,
         0,
         0,
         {},
         [](float t) {
             // Draws the leg back until t = 0.4, then stays at 1, so that from there on kick alone
             // decides the blend.
             const float wind = std::sin(std::min(t * 2.5f, 1.f) * Engine::Math::PI * 0.5f);
             // Runs from t = 0.4 to 0.8 with its peak at 0.6.
             const float kick = std::sin(std::clamp((t - 0.4f) * 2.5f, 0.f, 1.f) * Engine::Math::PI);
             Pose p = ArmsDown(0);
             p.euler.push_back({HB::Spine, {-10 * kick, 0, 0}});
             // Blends from drawn back to kicking: at t = 0.4 the thigh is at 40 and the knee at
             // 90, at t = 0.6 they are at -100 and 10, a nearly straight leg in front.
             p.euler.push_back({HB::RightUpperLeg, {40 * wind * (1 - kick) - 100 * kick, 0, 0}});
             p.euler.push_back({HB::RightLowerLeg, {90 * wind * (1 - kick) + 10 * kick, 0, 0}});
             p.euler.push_back({HB::LeftLowerLeg, {15 * kick, 0, 0}});
             return p;
         }},
    };
}

// Rounds to five decimals, a hundredth of a millimetre for positions, which also turns float noise
// such as sin(PI) into zero.
float Round(float v) {
    return std::round(v * 1e5f) / 1e5f;
}

// Curve keys are written in seconds, phase times length, whereas event times stay normalized.
Json MakeClip(const ClipSpec& shape) {
    // Counts steps, not keys: both loops run to keys inclusive, so a looped clip gets 17 keys and
    // any other 13. Motion faster than a step is lost between keys.
    const int keys = shape.loop ? 16 : 12;
    std::vector<HumanBone> bones;
    // Collects the bones seen at phases 0, 0.5 and 1, in order of first appearance. A bone listed
    // only in between would get no curve. The steps of 0.5 are exact in float, so phase 1 is
    // included.
    for (float s = 0; s <= 1.f; s += 0.5f)
        for (auto& [bone, e] : shape.pose(s).euler)
            if (std::find(bones.begin(), bones.end(), bone) == bones.end()) bones.push_back(bone);
    Json curves = Json::array();
    for (HumanBone bone : bones) {
        Json rot = Json::array();
        for (int k = 0; k <= keys; ++k) {
            float phase = static_cast<float>(k) / keys;
            Vector3 euler(0);
            // The last key of a loop samples phase 0 while keeping its time at the full length, so
            // it equals the first key exactly and the loop has no seam.
            for (auto& [b, e] : shape.pose(shape.loop && k == keys ? 0.f : phase).euler)
                if (b == bone) euler += e;
            Engine::Quaternion q = Engine::Math::Euler(euler);
            // Key layout: time, then x, y, z, w.
            rot.push_back({Round(phase * shape.length), Round(q.x), Round(q.y), Round(q.z), Round(q.w)});
        }
        curves.push_back({{"path", Engine::HumanoidBonePath(bone)}, {"rotation", rot}});
    }
    Json hips = Json::array();
    for (int k = 0; k <= keys; ++k) {
        float phase = static_cast<float>(k) / keys;
        // 0.95 m is the hips' rest height, to which the offset is added. This curve is written for
        // each clip, even when the offset is zero throughout.
        Vector3 p = Vector3(0, 0.95f, 0) + shape.pose(shape.loop && k == keys ? 0.f : phase).hipsOffset;
        hips.push_back({Round(phase * shape.length), Round(p.x), Round(p.y), Round(p.z)});
    }
    curves.push_back({{"path", "Hips"}, {"position", hips}});
    Json out = {{"name", shape.name}, {"length", shape.length}, {"loop", shape.loop}, {"curves", curves}};
    // Clips that stay in place get no rootMotion entry at all.
    if (shape.forwardSpeed != 0 || shape.upHeight != 0 || shape.sideSpeed != 0) {
        Json side = shape.sideSpeed != 0 ? Json(Round(shape.sideSpeed * shape.length)) : Json(0);
        // Two keys, start and end, each as time, right, up, forward. Speeds are multiplied by the
        // length, but upHeight is already a total: climb_low ends at 0.9 s with 0, 1.0 and 0.5 *
        // 0.9 = 0.45.
        out["rootMotion"] = {{"position", Json::array({{0, 0, 0, 0},
                                                       {shape.length, side, shape.upHeight,
                                                        Round(shape.forwardSpeed * shape.length)}})}};
    }
    Json events = Json::array();
    for (const Event& e : shape.events)
        events.push_back({{"name", e.name}, {"time", e.time}});
    if (!events.empty()) out["events"] = events;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    // The first argument replaces the default folder. Missing parent folders are created below,
    // because opening a file does not create them.
    std::filesystem::path out =
        argc > 1 ? argv[1] : std::filesystem::path(VANTAGE_ASSETS_DIR) / "animation/clips";
    std::filesystem::create_directories(out);
    std::vector<ClipSpec> clips = Specs();
    // The returned list is a temporary that lives for the whole loop, so its entries can be moved
    // out instead of copied.
    for (ClipSpec& kind : ClipTool::VehicleKindClips())
        clips.push_back(std::move(kind));
    for (const ClipSpec& shape : clips) {
        std::ofstream f(out / (std::string(shape.name) + ".json"));
        f << MakeClip(shape).dump(1) << "\n";
        // Tested after the write, so that a file that could not be opened is caught here as well.
        // The run stops at the first failure with exit code 1 and leaves the clips written so far
        // in place.
        if (!f) {
            std::fprintf(stderr, "could not write %s\n", shape.name);
            return 1;
        }
    }
    std::printf("wrote %zu clips to %s\n", clips.size(), out.string().c_str());
    return 0;
}
