#pragma once
// An explosion goes back to its pool within the call that sets it off: this one notes how often and where
// it went off, for tests that check who sets off which blast. For test programs that link combat.
#include <vector>

#include "combat/Explosion.h"
#include "engine/math/Math.h"

namespace Vantage::Testing {

struct NotedBlast : Game::Weapons::Explosion {
    VANTAGE_COMPONENT("TestNotedBlast")
public:
    int fired = 0;
    Engine::Vector3 at{0.f};
    void Init(Game::HitEntity* initiator, const std::vector<Engine::SceneObject*>& ignore) override {
        ++fired;
        at = transform().position();
        Explosion::Init(initiator, ignore);
    }
};

} // namespace Vantage::Testing
