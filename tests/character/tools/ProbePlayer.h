#pragma once
// A hero that writes down the deaths and ragdoll changes it is asked for instead of acting them out.
#include <string>
#include <vector>

#include "character/player/Player.h"

namespace CharacterToolsTest {

class ProbePlayer : public Game::Player {
    VANTAGE_COMPONENT("TestProbePlayer")
public:
    std::vector<std::string> calls;

    using Game::Player::Die;
    void Die() override { calls.push_back("Die"); }
    using Game::Player::ReplaceOnRagdoll;
    void ReplaceOnRagdoll(bool canWakeUp, bool isDrowning) override {
        calls.push_back(std::string("Ragdoll wake ") + (canWakeUp ? "1" : "0") + " drown " +
                        (isDrowning ? "1" : "0"));
    }
};

} // namespace CharacterToolsTest
