/*
 * Holds the forward axis fully on for 30 frames of 1/60 s with the camera turned to +X: half a
 * second at speed 6 is 3 units along X and none along Z.
 */
#include <gtest/gtest.h>

#include "engine/input/FlyCamera.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "tests/support/Harness.h"

using namespace Engine;

TEST(FlyCamera, MoveAxesFlyItAlongItsHeading) {
    Testing::World w;
    InputSystem input;
    SceneObject* cam = w.Create("cam");
    cam->transform().SetRotation(Math::Euler(0, 90, 0)); // facing +X
    cam->AddComponent<FlyCamera>()->speed = 6.f;
    auto& virt = input.state().virtualInput();
    auto feeder = virt.NewFeeder();
    virt.SetAxis("Vertical", 1.f, feeder);
    w.Step(30, 1.f / 60.f);
    EXPECT_NEAR(cam->transform().position().x, 3.f, 0.05f);
    EXPECT_NEAR(cam->transform().position().z, 0.f, 1e-3f);
}
