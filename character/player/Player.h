#pragma once
// The hero. For now only what the body and its sensors use: the movement state, the walk to a vehicle
// and the drowning check; the hero's own step comes with the player work.
#include "character/body/Human.h"

namespace Game {

class Player : public Human {
    VANTAGE_COMPONENT("Player")
public:
    enum class MoveState { Default = 0, Aim = 1, Crouch = 2, Sprint = 3, Fly = 4, FlySprint = 5, FlyAim = 6 };

    MoveState state = MoveState::Default;
    bool MoveToCar = false;

    // Whether the hero drowns now; the condition rules come with the player work.
    virtual bool CheckDrowning() { return false; }

    template <class B> static void Describe(B& t) { Human::Describe(t); }
};

} // namespace Game
