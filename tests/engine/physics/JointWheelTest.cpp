/*
 * Runs joints and wheels through many physics steps under steady torques and compares the
 * resulting angles, positions and speeds with the configured limits. Limb and Car build the more
 * complex setups inside a PhysicsTestWorld and turn body state into the few numbers the tests
 * compare. Torques and forces on bodies are added again before each step that needs them, while
 * wheel settings stay until the next Drive call.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/Joints.h"
#include "engine/physics/WheelCollider.h"
#include "tests/engine/physics/PhysicsTestWorld.h"

namespace Engine {
namespace {

using Testing::PhysicsTestWorld;

// Brings the yaw into the signed range around zero, so that a turn of 330 degrees reads as -30 and
// can be compared with a negative limit.
float SignedYaw(const Quaternion& q) {
    return Math::DeltaAngle(0, Math::EulerAngles(q).y);
}

TEST(JointTest, HingeStaysWithinItsLimitsUnderTorque) {
    PhysicsTestWorld w;
    SceneObject* door = w.Create("Door");
    door->transform().SetPosition({0, 1, 0});
    door->AddComponent<BoxCollider>()->size = {1, 2, 0.1f};
    auto* rb = door->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->angularDrag = 2; // a door closer's damping
    auto* hinge = door->AddComponent<HingeJoint>();
    hinge->axis = {0, 1, 0};
    // In the door's own space: the door is 1 wide, so this is its edge, at (-0.5, 1, 0) in the
    // world.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->useLimits = true;
    hinge->limits = {-30, 45};
    // The second pass starts with the door resting at the upper limit, so it swings through the
    // whole range to the lower one.
    for (float torque : {5.f, -5.f}) {
        float extreme = 0;
        for (int i = 0; i < 100; ++i) {
            rb->AddTorque({0, torque, 0});
            w.StepPhysics(1);
            float yaw = SignedYaw(door->transform().rotation());
            // The furthest yaw in the direction of the torque, which shows that the limit was
            // really reached and how far the door overshot.
            extreme = torque > 0 ? std::max(extreme, yaw) : std::min(extreme, yaw);
            ASSERT_GE(yaw, -30.f - 8.f) << i;
            ASSERT_LE(yaw, 45.f + 8.f) << i;
            // While the door moves just the sizes are compared; the sign of the hinge angle is
            // checked once it rests at a limit.
            ASSERT_NEAR(std::fabs(hinge->angle()), std::fabs(yaw), 1.f);
        }
        // Pressed against the limit it rests there; swinging in, it sinks past by less than a step's travel.
        EXPECT_NEAR(SignedYaw(door->transform().rotation()), torque > 0 ? 45.f : -30.f, 0.5f);
        EXPECT_NEAR(hinge->angle(), torque > 0 ? 45.f : -30.f, 0.5f);
        EXPECT_NEAR(extreme, torque > 0 ? 45.f : -30.f, 8.f);
        // The hinge edge stays put.
        EXPECT_NEAR(Math::Distance(door->transform().TransformPoint(hinge->anchor), {-0.5f, 1, 0}), 0.f,
                    0.02f);
    }
}

TEST(JointTest, FixedJointHoldsAndBreaksPastItsBreakForce) {
    PhysicsTestWorld w;
    Rigidbody* anchorBody = w.Ball({0, 5, 0}, 0.5f, "Anchor");
    anchorBody->isKinematic = true;
    Rigidbody* weight = w.Ball({0, 4, 0}, 0.25f, "Weight");
    weight->mass = 1;
    auto* joint = weight->gameObject().AddComponent<FixedJoint>();
    joint->connectedBody = anchorBody;
    joint->breakForce = 200;
    // Stays 0 unless the joint reports a break, so the later check for at least 200 also proves
    // that the callback ran.
    float brokeWith = 0;
    auto sub = joint->broke.Subscribe([&](float f) { brokeWith = f; });
    w.StepPhysics(50);
    EXPECT_NEAR(weight->transform().position().y, 4.f, 0.02f); // ~10 N holds
    // A force far above the limit of 200 for a single step. It must break the joint within that
    // step.
    weight->AddForce({0, -5000, 0});
    w.StepPhysics(1);
    EXPECT_GE(brokeWith, 200.f);
    w.StepPhysics(25);
    EXPECT_LT(weight->transform().position().y, 3.5f);
    // A broken joint removes itself from its object.
    EXPECT_EQ(weight->GetComponent<FixedJoint>(), nullptr);
}

// A limb hanging from a fixed anchor by a character joint along the limb, pointing down.
struct Limb {
    Rigidbody* anchor;
    Rigidbody* limb;
    CharacterJoint* joint;
    static constexpr Vector3 kDown{0, -1, 0};

    // The object is inactive while it is put together, so the limits, the connected body and the
    // ignored pair are in place before the joint first acts. The pivot is the limb's origin at y =
    // 4.5, and the capsule hangs from there down to 3.7.
    Limb(PhysicsTestWorld& w, float low, float high, float swing1, float swing2) {
        anchor = w.Ball({0, 5, 0}, 0.2f, "Anchor");
        anchor->isKinematic = true;
        SceneObject* o = w.Create("Limb");
        o->transform().SetPosition({0, 4.5f, 0});
        o->SetActive(false);
        auto* capsule = o->AddComponent<CapsuleCollider>();
        capsule->radius = 0.1f;
        capsule->height = 0.8f;
        capsule->center = {0, -0.4f, 0};
        limb = o->AddComponent<Rigidbody>();
        limb->useGravity = false;
        limb->angularDrag = 5;
        joint = o->AddComponent<CharacterJoint>();
        joint->connectedBody = anchor;
        joint->axis = kDown;
        joint->lowTwistLimit = low;
        joint->highTwistLimit = high;
        joint->swing1Limit = swing1;
        joint->swing2Limit = swing2;
        Physics::IgnoreCollision(*capsule, *anchor->GetComponent<SphereCollider>());
        o->SetActive(true);
    }
    // The limb's turn about its own axis, degrees, positive as Math::AngleAxis turns.
    float Twist() const {
        // Takes the part of the rotation that lies about kDown and leaves out the swing. A turn of
        // 60 degrees gives q = (0, -0.5, 0, 0.87), the dot product is 0.5, atan2 gives 30 degrees
        // and doubling restores 60.
        const Quaternion q = limb->transform().rotation();
        return 2.f * std::atan2(Math::Dot(Vector3(q.x, q.y, q.z), kDown), q.w) * Math::Rad2Deg;
    }
    // The unsigned angle between the limb and straight down. Twist doesn't change it, because
    // turning about kDown leaves kDown where it is.
    float Swing() const { return Math::Angle(kDown, limb->transform().TransformDirection(kDown)); }
};

TEST(JointTest, CharacterJointHoldsTwistAndEachSwingWithinItsOwnLimit) {
    // The joint frame: X along the limb, Y and Z across it.
    const Quaternion frame = Math::FromToRotation(Math::Right, Limb::kDown);
    struct Case {
        const char* name;
        Vector3 torque;
        float twist, swing; // where the limb ends up, degrees
    };
    // The expected angles are the limits handed to Limb below: twist -10 to 60, swing1 15 about
    // the joint's Y and swing2 40 about its Z. Different values for each show up a limit applied
    // to the wrong axis.
    const Case cases[] = {
        {"twist up to the high limit", Limb::kDown * 2.f, 60.f, 0.f},
        {"twist down to the low limit", Limb::kDown * -2.f, -10.f, 0.f},
        {"swing about Y", frame * Vector3(0, 2, 0), 0.f, 15.f},
        {"swing about Z", frame * Vector3(0, 0, 2), 0.f, 40.f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world per case, so that no pose or speed carries over.
        PhysicsTestWorld w;
        Limb l(w, -10, 60, 15, 40);
        for (int i = 0; i < 150; ++i) {
            l.limb->AddTorque(c.torque);
            w.StepPhysics(1);
        }
        EXPECT_NEAR(l.Twist(), c.twist, 4.f);
        EXPECT_NEAR(l.Swing(), c.swing, 4.f);
        // The limb stays on its anchor.
        EXPECT_NEAR(Math::Distance(l.limb->transform().position(), {0, 4.5f, 0}), 0.f, 0.05f);
    }
}

TEST(JointTest, AJointPosedBeforeItFormsKeepsItsLimitsAboutTheRestPose) {
    PhysicsTestWorld w;
    Limb l(w, -5, 5, 5, 5);
    // One step in the rest pose lets the joint form there before the limb is turned.
    w.StepPhysics(1);
    // Switched off, turned far past its limits the way a pose copy turns a ragdoll bone, switched on.
    l.limb->gameObject().SetActive(false);
    l.limb->transform().SetRotation(Math::AngleAxis(70, Limb::kDown));
    l.limb->gameObject().SetActive(true);
    // If the limits were measured anew from the turned pose, the twist would stay near 70.
    // Measured from the rest pose, they pull it back towards 5.
    w.StepPhysics(120);
    EXPECT_LT(std::fabs(l.Twist()), 10.f) << "the joint pulls the bone back into its range about the rest";
}

struct Car {
    Rigidbody* body;
    std::vector<WheelCollider*> wheels;
    explicit Car(PhysicsTestWorld& w) {
        SceneObject* o = w.Create("Car");
        o->transform().SetPosition({0, 1, 0});
        o->AddComponent<BoxCollider>()->size = {1.8f, 0.8f, 4};
        body = o->AddComponent<Rigidbody>();
        body->mass = 1200;
        // Below the middle of the box, which makes the car less ready to roll over in the turn.
        body->centerOfMass = {0, -0.3f, 0};
        for (float x : {-0.9f, 0.9f})
            for (float z : {1.4f, -1.4f}) {
                // Drive finds the steered wheels by the name "Front". The loops fill the list as
                // front then rear at x = -0.9, then the same at x = 0.9.
                SceneObject* wo = w.Create(z > 0 ? "Front" : "Rear", o);
                wo->transform().SetLocalPosition({x, -0.3f, z});
                auto* wheel = wo->AddComponent<WheelCollider>();
                wheel->radius = 0.35f;
                wheels.push_back(wheel);
            }
    }
    // Speed along the car's own nose: negative in reverse, and blind to sideways sliding.
    float speed() const { return Math::Dot(body->velocity(), body->transform().forward()); }
    void Drive(float motor, float brake, float steer) {
        for (WheelCollider* w : wheels) {
            w->motorTorque = motor;
            w->brakeTorque = brake;
            if (w->gameObject().name() == "Front") w->steerAngle = steer;
        }
    }
};

// The stages build on each other: each starts from the pose and speed the one before left.
TEST(WheelColliderTest, CarSettlesAcceleratesTurnsAndBrakes) {
    PhysicsTestWorld w;
    w.Ground(400);
    Car car(w);
    w.StepPhysics(100);
    float load = 0;
    for (WheelCollider* wheel : car.wheels) {
        EXPECT_TRUE(wheel->isGrounded());
        WheelHit hit;
        ASSERT_TRUE(wheel->GetGroundHit(hit));
        EXPECT_EQ(hit.collider->gameObject().name(), "Ground");
        // Summed over the four wheels, the ground force should match the weight, 1200 * 9.81 =
        // 11772 N, to within about a tenth.
        load += hit.force;
    }
    EXPECT_NEAR(load, 1200 * 9.81f, 1200);               // the springs carry the car
    // The box is 0.8 high, so a car lying on its belly would have its centre at about 0.4.
    EXPECT_GT(car.body->transform().position().y, 0.5f); // on its springs, not its belly
    EXPECT_NEAR(std::fabs(car.speed()), 0.f, 0.05f);

    car.Drive(400, 0, 0);
    w.StepPhysics(150);
    EXPECT_GT(car.speed(), 4.f);
    EXPECT_NEAR(car.body->transform().position().x, 0.f, 0.1f);
    EXPECT_GT(car.wheels[0]->rpm(), 50.f);

    car.Drive(200, 0, 25);
    float yawBefore = SignedYaw(car.body->transform().rotation());
    w.StepPhysics(100);
    // DeltaAngle keeps the difference right even if the yaw crosses 180 degrees during the turn.
    float turned = Math::DeltaAngle(yawBefore, SignedYaw(car.body->transform().rotation()));
    EXPECT_GT(turned, 15.f); // positive steer turns towards +X
    // An up vector with y above 0.9 means a tilt of less than about 26 degrees.
    EXPECT_GT(car.body->transform().up().y, 0.9f);

    car.Drive(0, 3000, 0);
    w.StepPhysics(200);
    EXPECT_NEAR(Math::Magnitude(car.body->velocity()), 0.f, 0.1f);
}

} // namespace
} // namespace Engine
