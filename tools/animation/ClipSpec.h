#pragma once
// A procedural clip for the standard humanoid skeleton: a pose as a function of the clip's phase, sampled
// into keys by make_humanoid_clips.
#include <functional>
#include <utility>
#include <vector>

#include "engine/animation/HumanBone.h"
#include "engine/math/Math.h"

namespace ClipTool {

struct Pose {
    std::vector<std::pair<Engine::HumanBone, Engine::Vector3>> euler; // local rotations in degrees
    Engine::Vector3 hipsOffset{0};                                    // added to the hips' rest position
};

struct Event {
    const char* name;
    float time; // normalized
};

struct ClipSpec {
    const char* name;
    float length;
    bool loop;
    float forwardSpeed; // root motion, m/s
    float upHeight;     // root rise over the clip (climbing), m
    std::vector<Event> events;
    std::function<Pose(float phase)> pose;
    float sideSpeed = 0; // root motion to the right, m/s (strafing)
};

// The get-in and get-out clips of the two-wheelers and the aircraft.
std::vector<ClipSpec> VehicleKindClips();

} // namespace ClipTool
