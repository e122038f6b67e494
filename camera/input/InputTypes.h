#pragma once
// The camera input table: one typed slot per kind of input, refilled every frame by a preset.
#include <cstdint>
#include <variant>

#include "engine/math/Math.h"

namespace Game {

enum class InputType : int32_t {
    Pan = 0,
    Zoom = 1,
    Rotate = 2,
    Move = 3,
    Reset = 4,
    Aim = 5,
    Fire = 6,
    Crouch = 7,
    Walk = 8,
    Sprint = 9,
    Jump = 10,
    Die = 11,
    WaypointPos = 12,
    ShootRope = 13,
    MeleeArm = 14,
    MeleeFoot = 15,
    Fly = 16,
    Action = 17,
    InputLast = 18,
};
inline constexpr int kInputSlotCount = 19;

enum class InputPreset : int32_t { ThirdPerson = 0, RTS = 1, RPG = 2, Orbit = 3, FPS = 4, Custom = 5 };

// CameraMove: slots 0 to 5; Character: slots 6 to 17.
enum class InputGroup : int32_t { CameraMove = 0, Character = 1, All = 2, None = 3 };

// A button state, an axis pair or a position.
using InputValue = std::variant<std::monostate, bool, Engine::Vector2, Engine::Vector3>;

struct Input {
    bool Valid = false; // set this frame
    InputType Type = InputType::Pan;
    InputValue Value;
    bool Enabled = false; // accepts values
};

} // namespace Game
