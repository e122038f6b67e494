// The hero's animator controller: the parameter and state names the controller writes and reads.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/AnimatorController.h"
#include "tests/support/Harness.h"

namespace {

using Engine::AnimatorParameterType;

// Parameters and states are looked up by the hash of their name, so a renamed or misspelt entry in
// the asset shows up here by name.
TEST(HeroController, HasEveryParameterWithItsKindAndTheNamedStates) {
    Engine::Testing::World w; // resources resolve against the assets folder
    auto c = Engine::AnimatorController::Load("animation/controllers/Hero.json");
    ASSERT_NE(c, nullptr);
    const AnimatorParameterType F = AnimatorParameterType::Float, I = AnimatorParameterType::Int,
                                B = AnimatorParameterType::Bool, T = AnimatorParameterType::Trigger;
    // The kind is checked along with the name: a trigger is used up by the transition it starts,
    // while a bool stays until it is written again, so swapping the two would change how the
    // controller behaves.
    const std::pair<const char*, AnimatorParameterType> table[] = {
        {"Forward", F},
        {"Turn", F},
        {"Crouch", B},
        {"OnGround", B},
        {"Jump", F},
        {"JumpLeg", F},
        {"Strafe", B},
        {"StrafeDir", F},
        {"Sprint", B},
        {"Reset", T},
        {"Die", T},
        {"ClimbLow", T},
        {"ClimbMedium", T},
        {"ClimbHigh", T},
        {"DoMelee", B},
        {"Melee", I},
        {"RangedWeaponType", I},
        {"RangedWeaponShoot", B},
        {"RangedWeaponRecharge", B},
        {"GetIn", T},
        {"GetOut", T},
        {"JumpOut", B},
        {"ForceGet", B},
        {"MeleeWeaponType", I},
        {"IsMoving", B},
        {"MeleeWeaponAttackSpeed", F},
        {"StartInCar", T},
        {"DeadInCar", B},
        {"VehicleType", I},
        {"CharacterLeftFromVehicle", B},
        {"NearWall", B},
        {"IsOnWater", B},
        {"ShootRopeFly", T},
        {"ShootRopeDrag", T},
        {"UseSuperheroLandings", B},
        {"Flying", B},
        {"RopeFail", T},
        {"Gliding", B},
        {"IsFlying", B},
        {"GroundedSpeedMultiplier", F},
        {"DoSmash", B},
    };
    for (const auto& [name, kind] : table) {
        int p = c->FindParameter(Engine::AnimatorStringToHash(name));
        // A negative index means the name was not found. The test has to stop here, because the
        // next line uses the index to read the parameter list.
        ASSERT_GE(p, 0) << name;
        EXPECT_EQ(c->parameters[p].type, kind) << name;
    }
    // These states are looked up on layer 0, and the loop goes on after a miss, so one run reports
    // all the missing ones.
    for (const char* state : {"Grounded", "RopeDrag", "Fail"})
        EXPECT_GE(c->FindState(0, Engine::AnimatorStringToHash(state)), 0) << state;
}

} // namespace
