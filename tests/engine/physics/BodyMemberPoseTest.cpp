// A collider on a child of a body that is moved or scaled afterwards: the body's shape follows it.
#include <gtest/gtest.h>

#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine::Testing {
namespace {

TEST(BodyMemberPose, AChildColliderMovedOrScaledReshapesItsBody) {
    struct Case {
        const char* what;
        Vector3 localPosition, localScale;
        float restingY; // where the body's origin comes to rest on the ground
    };
    const Case cases[] = {
        {"as built", {0, 0.5f, 0}, {1, 1, 1}, 0.f},
        {"moved up", {0, 0.9f, 0}, {1, 1, 1}, -0.4f},
        {"grown downwards", {0, 0.3f, 0}, {1, 1.6f, 1}, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhysicsTestWorld w;
        w.Ground();
        SceneObject* car = w.Create("Body");
        car->transform().SetPosition({0, 1, 0});
        car->AddComponent<Rigidbody>()->mass = 100;
        SceneObject* part = w.Create("Part", car);
        part->transform().SetLocalPosition({0, 0.5f, 0});
        part->AddComponent<BoxCollider>();
        w.StepPhysics(2); // built into the body's shape
        part->transform().SetLocalPosition(c.localPosition);
        part->transform().SetLocalScale(c.localScale);
        w.StepPhysics(150);
        const Bounds b = part->GetComponent<BoxCollider>()->bounds();
        EXPECT_NEAR(b.min().y, 0.f, 0.02f) << "the part rests on the ground";
        EXPECT_NEAR(car->transform().position().y, c.restingY, 0.02f);
    }
}

} // namespace
} // namespace Engine::Testing
