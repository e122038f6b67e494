// The mechs on their real templates: boarding stands a tilted mech up square to the world and takes its
// guns, leaving sits it down and stops its animation later; the stick walks it by animation, the fixed turns
// come once per release, it is held level against a tilt one way only, and a spider with no ground under it
// squares up to the world.
#include "tests/vehicles/VehicleFixture.h"

#include "camera/input/InputManager.h"
#include "engine/animation/Animator.h"
#include "vehicles/mech/DrivableMech.h"
#include "vehicles/mech/MechAnimationController.h"
#include "vehicles/mech/MechBigfootController.h"
#include "vehicles/mech/MechGunController.h"
#include "vehicles/mech/MechSpiderController.h"

namespace VehicleTest {
namespace {

using Game::Mech::DrivableMech;
using Game::Mech::MechAnimationController;
using Game::Mech::MechController;
using Game::Mech::MechInputs;

// Takes the named mech from the pool at a given place and rotation and leaves it empty, so a test
// can add scenery or tilt it before calling Board(). Board() and Leave() set the interaction flags
// first and then call the mech, the order in which Drive() and GetOut() find them here.
struct MechWorld : VehicleWorld {
    DrivableMech* mech = nullptr;
    explicit MechWorld(const std::string& path = "vehicles/BigfootMech", const Vector3& at = Vector3(0.f),
                       const Engine::Quaternion& rotation = Math::Identity()) {
        Engine::SceneObject* t = Template(path);
        mech = pool->GetFromPool(*t, at, rotation)->GetComponent<DrivableMech>();
    }
    MechController* Board() {
        interactions->LastDrivableVehicle = &mech->gameObject();
        interactions->inVehicle = interactions->sitInVehicle = true;
        mech->Drive(hero);
        // Null when the mech's controller is not a MechController, so a wrong template shows up as
        // a failed assert in the test.
        return dynamic_cast<MechController*>(mech->Controller());
    }
    void Leave() {
        interactions->inVehicle = interactions->sitInVehicle = false;
        mech->GetOut();
    }
    // Goes through the mech's AnimationController and not the walking controller, so it can still
    // be asked after Leave().
    Engine::Animator* Animator() const { return mech->AnimationController->animator(); }
};

TEST(Mech, BoardingStandsATiltedMechUpSquareAndLeavingSitsItDown) {
    // Starts with a heading of 40 degrees: from the identity rotation the check for a square
    // stance would pass without any turn having been made.
    MechWorld w("vehicles/BigfootMech", Vector3(0.f), Math::Euler(0, 40, 0));
    MechController* controller = w.Board();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(dynamic_cast<Game::Mech::MechBigfootController*>(controller), nullptr);
    EXPECT_LT(Math::Angle(w.mech->transform().rotation(), Math::Identity()), 0.01f) << "turned to the world axes";
    EXPECT_TRUE(w.Animator()->enabled());
    // Rotation about the vertical axis stays free so that the mech can turn, while physics cannot
    // tip it over on the other two.
    EXPECT_EQ(w.mech->MainRigidbody()->constraints, Engine::kFreezeRotationX | Engine::kFreezeRotationZ);
    ASSERT_NE(w.mech->GunController(), nullptr);
    EXPECT_EQ(w.world->log.Count(Engine::LogLevel::Error), 0) << w.Errors();
    // The object is kept while the mech is boarded, since GunController() is null once the hero
    // has left.
    Engine::SceneObject* guns = &w.mech->GunController()->gameObject();
    w.Seconds(2.f);
    w.Leave();
    EXPECT_EQ(w.mech->GunController(), nullptr);
    EXPECT_FALSE(guns->activeSelf()) << "the guns went back to the pool";
    EXPECT_EQ(w.mech->MainRigidbody()->constraints, Engine::kFreezeNone);
    // The two waits bracket the stop: 2.5 s after leaving is short of 2.8 s, and 3.0 s is past it.
    w.Seconds(2.5f);
    EXPECT_TRUE(w.Animator()->enabled()) << "still sitting down";
    w.Seconds(0.5f);
    EXPECT_FALSE(w.Animator()->enabled()) << "stopped 2.8 s after the sit-down";
}

TEST(Mech, TheStickWalksItByItsAnimation) {
    MechWorld w;
    ASSERT_NE(w.Board(), nullptr);
    w.world->Step(120); // standing up
    // Measured after the 120 steps of standing up, two seconds at 60 steps a second, so that
    // movement from rising is not counted as walking.
    const Vector3 start = w.mech->transform().position();
    // No camera rig refills the input table here: the stick's value is put in its slot.
    Game::Input& stick = Game::InputManager::Instance()->GetInputArray()[static_cast<size_t>(Game::InputType::Move)];
    // stick refers to the slot inside the input array, so these writes reach the table itself; a
    // copy would leave the mech standing.
    stick.Valid = true;
    stick.Value = Engine::Vector2(0.f, 1.f);
    w.world->Step(120);
    stick.Value = Engine::Vector2(0.f);
    const Vector3 moved = w.mech->transform().position() - start;
    // Between 2.5 and 4.5 units in two seconds is an average of 1.25 to 2.25 a second. The band
    // leaves room for the animation to get going.
    EXPECT_GT(moved.z, 2.5f) << "two seconds of walking";
    EXPECT_LT(moved.z, 4.5f);
    EXPECT_NEAR(moved.x, 0.f, 0.1f);
}

// The fixed turns fire once each until the controls are let go.
TEST(Mech, FixedTurnsComeOncePerRelease) {
    MechWorld w;
    ASSERT_NE(w.Board(), nullptr);
    MechAnimationController* animation = w.mech->AnimationController.get();
    // The steps share one animation controller, so each starts from the state the last one left
    // and their order matters. For example, -0.95 is still below -0.9 and keeps the turn spent,
    // and -0.5 releases it for the side turn that follows.
    struct Step {
        float forward;
        bool right, left;
        bool availableAfter;
    } steps[] = {
        {-1.f, false, false, false}, // the turn about
        {-1.f, false, false, false}, // still held: nothing more
        {-0.95f, false, false, false},
        {-0.5f, false, false, true}, // back above -0.9
        {0.f, true, false, false},   // a side turn
        {0.f, true, false, false},
        {0.f, false, true, false},   // the other button while spent
        {0.f, false, false, true},
    };
    int i = 0;
    for (const Step& s : steps) {
        MechInputs in;
        in.move = Engine::Vector2(0.f, s.forward);
        in.right90 = s.right;
        in.left90 = s.left;
        // Called directly with no world step in between, so no other input reaches the controller
        // from one row to the next.
        animation->Move(in);
        EXPECT_EQ(animation->ButtonsAvailableForUse(), s.availableAfter) << "step " << i;
        ++i;
    }
}

// KeepUpright() is static and needs just a transform, so a bare object in a bare world stands in
// for the mech.
TEST(Mech, HeldLevelAgainstATiltThatReadsOverTenDegrees) {
    Engine::Testing::World world;
    Engine::SceneObject* body = world.Create("Body");
    struct Case {
        Vector3 euler;
        // Angles read back from 0 to 360, so a tilt of -5 reads 355 and counts as over ten
        // degrees, while +5 reads 5 and is left alone. A tilt of 15 is over the limit on the
        // positive side too.
        bool levelled;
    } cases[] = {
        {Vector3(-5, 30, 0), true},  // reads 355
        {Vector3(5, 30, 0), false},  // within the tolerance
        {Vector3(0, 30, -5), true},
        {Vector3(0, 30, 5), false},
        {Vector3(15, 30, 0), true},
    };
    for (const Case& c : cases) {
        body->transform().SetEulerAngles(c.euler);
        MechController::KeepUpright(body->transform());
        const Vector3 e = body->transform().eulerAngles();
        EXPECT_NEAR(e.y, 30.f, 0.01f) << "the heading is kept";
        if (c.levelled) {
            // Distance from zero round the circle: 359.995 is 0.005 away and passes, where the
            // bare angle would look like a huge tilt.
            EXPECT_LT(std::min(e.x, 360.f - e.x), 0.01f) << c.euler.x << " " << c.euler.z;
            EXPECT_LT(std::min(e.z, 360.f - e.z), 0.01f) << c.euler.x << " " << c.euler.z;
        } else {
            // One axis is tilted in each of these cases, so the larger reading is the 5 degrees
            // that must still be there.
            EXPECT_GT(std::max(e.x, e.z), 4.9f) << c.euler.x << " " << c.euler.z;
        }
    }
}

TEST(Mech, RangeMappingIsLinear) {
    struct Case {
        // The new range is passed before the old one. The value 2 lies halfway through the old
        // range 1 to 3, so in the new range 0 to 1 it becomes 0.5; a value at the old minimum
        // lands on the new minimum, 0.4 in the second case.
        float value, minNew, maxNew, minOld, maxOld, expected;
    } cases[] = {{0.5f, 0.f, 10.f, 0.f, 1.f, 5.f}, {0.f, 0.4f, 1.2f, 0.f, 1.f, 0.4f}, {2.f, 0.f, 1.f, 1.f, 3.f, 0.5f}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(MechController::NormalizeValue(c.value, c.minNew, c.maxNew, c.minOld, c.maxOld), c.expected);
}

TEST(Mech, TheSpiderLeansToASlope) {
    // The slab below is 1 thick and tilted by 30 degrees, so over its centre the top face is at
    // about 2.5 + 0.5 / cos 30 = 3.08, and the mech starts some 1.1 above it.
    MechWorld w("vehicles/SpiderMech", Vector3(0, 4.2f, 0));
    Engine::SceneObject* slope = w.world->Create("Slope");
    slope->SetLayer(Engine::Layers::NameToLayer("Ground"));
    slope->transform().SetPosition(Vector3(0, 2.5f, 0)); // over the flat ground
    slope->transform().SetRotation(Math::Euler(30, 0, 0));
    slope->AddComponent<Engine::BoxCollider>()->size = Vector3(40, 1, 40);
    w.Steps(1);
    ASSERT_NE(dynamic_cast<Game::Mech::MechSpiderController*>(w.Board()), nullptr);
    // Gravity and contacts no longer move a kinematic body, so the lean measured below comes from
    // the spider's own control and not from it settling on the slab.
    w.mech->MainRigidbody()->isKinematic = true; // held over the slope
    w.world->Step(90);
    // Compares the up axes alone, so the heading on the slope is left open.
    EXPECT_LT(Math::Angle(w.mech->transform().up(), slope->transform().up()), 3.f);
}

TEST(Mech, TheSpiderSquaresUpToTheWorldWithoutGroundUnderIt) {
    MechWorld w("vehicles/SpiderMech", Vector3(0, 60, 0), Math::Euler(20, 50, 10));
    auto* spider = dynamic_cast<Game::Mech::MechSpiderController*>(w.Board());
    ASSERT_NE(spider, nullptr);
    w.mech->MainRigidbody()->isKinematic = true; // held up in the air
    // Tilted again after boarding, so the test starts away from its answer even if boarding has
    // already squared the mech up.
    w.mech->transform().SetRotation(Math::Euler(20, 50, 10));
    w.world->Step(90);
    EXPECT_LT(Math::Angle(spider->TargetRotation(), Math::Identity()), 0.01f);
    // The target must be exact, but the body gets 3 degrees because it may still be turning
    // towards that target after 90 steps.
    EXPECT_LT(Math::Angle(w.mech->transform().rotation(), Math::Identity()), 3.f) << "square to the world";
}

} // namespace
} // namespace VehicleTest
