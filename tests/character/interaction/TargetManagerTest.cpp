// Targeting: what a cast reports for walls, friends, foes, the dead and the shooter himself; shots into
// vehicles finding who sits inside; shots from the muzzle toward the point under the crosshair; the
// auto-aim's target search and the crosshair's glide and colour; the stored setting.
#include <cmath>
#include <functional>
#include <string>

#include "character/player/PlayerManager.h"
#include "combat/WeaponController.h"
#include "engine/render/DebugDraw.h"
#include "tests/character/interaction/TargetFixture.h"

namespace TargetTest {
namespace {

constexpr float kTolerance = 1e-3f;

// Compares axis by axis, so each component may be off by the tolerance. The label tells which case
// of a loop failed.
void ExpectNear(const Vector3& a, const Vector3& b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, kTolerance) << what;
    EXPECT_NEAR(a.y, b.y, kTolerance) << what;
    EXPECT_NEAR(a.z, b.z, kTolerance) << what;
}

// The boxes are 1 deep and centred at z = 10.5, hence the expected length of 10. A neutral entity
// counts as an enemy just as a hostile one does. A friend and a dead body are still reported as
// entities, but with the Default type.
TEST(TargetCasts, WhatARayFindsAndWhetherItIsAnEnemy) {
    struct Case {
        const char* name;
        // The owner comes in as null and stays null in the cases that do not set it, which is how
        // the cast without a shooter is made.
        std::function<void(TargetWorld&, Game::HitEntity*&)> place; // sets the owner
        TargetType type;
        bool entity;
        float length; // to the hit, or the whole ray
    };
    const Case cases[] = {
        {"nothing", [](TargetWorld&, Game::HitEntity*&) {}, TargetType::None, false, 50.f},
        {"a wall", [](TargetWorld& t, Game::HitEntity*&) { t.Box("Wall", {0, 0, 10.5f}, {4, 4, 1}, 0); },
         TargetType::Default, false, 10.f},
        {"a hostile gang member",
         [](TargetWorld& t, Game::HitEntity*& owner) {
             owner = t.Owner(Faction::Player);
             t.Body("Gang", {0, 0, 10.5f}, Faction::Gang);
         },
         TargetType::Enemy, true, 10.f},
        {"a neutral civilian",
         [](TargetWorld& t, Game::HitEntity*& owner) {
             owner = t.Owner(Faction::Player);
             t.Body("Civilian", {0, 0, 10.5f}, Faction::Civilian);
         },
         TargetType::Enemy, true, 10.f},
        {"a friend",
         [](TargetWorld& t, Game::HitEntity*& owner) {
             // Police and Civilian are listed as friendly in the fixture's relations, and the
             // match has to work with the police as the shooter although the list names the
             // civilian first.
             owner = t.Owner(Faction::Police);
             t.Body("Civilian", {0, 0, 10.5f}, Faction::Civilian);
         },
         TargetType::Default, true, 10.f},
        {"the dead",
         [](TargetWorld& t, Game::HitEntity*& owner) {
             owner = t.Owner(Faction::Player);
             t.Body("Gang", {0, 0, 10.5f}, Faction::Gang)->Die();
         },
         TargetType::Default, true, 10.f},
        {"the shooter's own collider",
         [](TargetWorld& t, Game::HitEntity*& owner) { owner = t.Body("Shooter", {0, 0, 10.5f}, Faction::Gang); },
         TargetType::Default, false, 10.f},
        {"no shooter",
         [](TargetWorld& t, Game::HitEntity*&) { t.Body("Police", {0, 0, 10.5f}, Faction::Police); },
         TargetType::Enemy, true, 10.f},
    };
    for (const Case& c : cases) {
        // A new world for each case, so that no collider of an earlier case stands in the ray's
        // way.
        TargetWorld t;
        Game::HitEntity* owner = nullptr;
        c.place(t, owner);
        // Lets physics take in the boxes just placed before the ray is cast.
        t.w.StepPhysics(1);
        const Engine::Ray ray{{0, 0, 0}, {0, 0, 1}};
        const Game::CastResult& r = t.targets->CastWithRay(owner, ray, 50.f);
        EXPECT_EQ(r.TargetType, c.type) << c.name;
        // On the shooter's own collider the entity stays empty while the object hit is still
        // reported. Callers cannot take an empty entity to mean that nothing was hit.
        EXPECT_EQ(r.HitEntity.get() != nullptr, c.entity) << c.name;
        EXPECT_EQ(r.TargetObject.get() != nullptr, c.type != TargetType::None) << c.name;
        EXPECT_NEAR(r.RayLength, c.length, kTolerance) << c.name;
        // When nothing is hit, the position is the end of the ray, here z = 50, and not zero.
        ExpectNear(r.HitPosition, Vector3(0, 0, c.length), c.name);
        ExpectNear(r.HitVector, ray.direction, c.name);
    }
}

// Zero stands for "as far as the camera sees": the fixture sets the far clip plane to 400, and
// with no collider in the scene the whole length comes back.
TEST(TargetCasts, ALengthOfZeroReachesTheFarClip) {
    TargetWorld t;
    const Game::CastResult& r = t.targets->CastWithRay(nullptr, Engine::Ray{{0, 0, 0}, {0, 0, 1}}, 0.f);
    EXPECT_FLOAT_EQ(r.RayLength, 400.f);
    // The returned reference points at the manager's own result, so the next cast overwrites it.
    // Read what is needed before casting again.
    EXPECT_EQ(&r, &t.targets->LastCastResult()) << "one result serves every cast";
}

TEST(TargetCasts, AShotIntoAVehicleGoesOnFourMetresToFindWhoSitsInIt) {
    struct Case {
        const char* name;
        float driverBehind; // metres behind the hit point
        Faction carFaction;
        bool driverFound;
    };
    for (const Case& c : {Case{"driver 2 m in", 2.f, Faction::Gang, true},
                          Case{"driver 4.5 m in", 4.5f, Faction::Gang, false},
                          Case{"a friendly car", 2.f, Faction::Player, false}}) {
        TargetWorld t;
        Game::HitEntity* owner = t.Owner(Faction::Player);
        Engine::SceneObject* car = t.Box("Car", {0, 0, 15}, {3, 2, 10}, kVehicleLayer); // front face at 10
        auto* status = car->AddComponent<TestVehicleStatus>();
        status->Faction = c.carFaction;
        status->Initialization(true);
        // The extra half metre is half the body's depth, so that driverBehind measures to his
        // front face.
        Game::HitEntity* driver = t.Body("Driver", {0, 0, 10.5f + c.driverBehind}, Faction::Gang);
        t.w.StepPhysics(1);
        const Game::CastResult& r = t.targets->CastWithRay(owner, Engine::Ray{{0, 0, 0}, {0, 0, 1}}, 100.f);
        // The object stays the car even when the driver is found. The entity and the hit position
        // are what change, so the two may belong to different objects.
        EXPECT_EQ(r.TargetObject.get(), car) << c.name;
        EXPECT_EQ(r.HitEntity.get(), c.driverFound ? driver : status) << c.name;
        EXPECT_NEAR(r.HitPosition.z, c.driverFound ? 10.f + c.driverBehind : 10.f, kTolerance) << c.name;
        EXPECT_EQ(r.TargetType, c.carFaction == Faction::Player ? TargetType::Default : TargetType::Enemy) << c.name;
    }
}

// A gun whose muzzle stands at the point, its barrel along the direction.
Game::Weapons::RangedWeapon* Gun(TargetWorld& t, Vector3 at, Vector3 barrel) {
    Engine::SceneObject* g = t.w.Create("Gun");
    auto* gun = g->AddComponent<Game::Weapons::RangedWeapon>();
    Engine::SceneObject* muzzle = t.w.Create("Muzzle", g);
    // The muzzle is a child of the gun, but it is placed in world space, so the gun's own position
    // does not matter.
    muzzle->transform().SetPosition(at);
    muzzle->transform().SetRotation(Engine::Math::LookRotation(barrel, Engine::Math::Up));
    gun->Muzzle = muzzle;
    gun->AttackDistance = 60.f;
    return gun;
}

// Two casts work together: the camera's finds the aim point (0, 0, 20) on the wall, and the
// muzzle's goes there from (1, -0.5, 0). That gives the direction (-1, 0.5, 20) before normalising
// and a length of about 20.02, longer than the 20 the camera sees.
TEST(TargetShots, TheShotFromTheMuzzleMeetsThePointUnderTheCrosshair) {
    TargetWorld t;
    t.Box("Wall", {0, 0, 20.5f}, {40, 40, 1}, 0);
    t.w.StepPhysics(1);
    Game::Weapons::RangedWeapon* gun = Gun(t, {1, -0.5f, 0}, {0, 0, 1});
    Vector3 direction(0.f);
    // The direction is an output: the starting value is overwritten with the normalised direction
    // of the shot.
    const Game::CastResult& r = t.targets->ShootFromCamera(nullptr, Vector3(0.f), direction, 0.f, gun, false);
    ExpectNear(r.HitPosition, {0, 0, 20}, "hit at the aim point");
    ExpectNear(direction, Engine::Math::Normalized(Vector3(-1, 0.5f, 20)), "toward it");
    EXPECT_NEAR(r.RayLength, Engine::Math::Magnitude(Vector3(-1, 0.5f, 20)), kTolerance);

    // The scatter is added to the direction, and the short form reaches as far as the weapon does.
    t.targets->ShootFromCamera(nullptr, Vector3(0.5f, 0, 0), direction, 0.f, gun, false);
    // The scatter is added to the unit direction, and the sum is normalised again. A scatter of
    // 0.5 therefore turns the shot by the same amount at any distance: x goes from about -0.05 to
    // 0.45, and to about 0.41 once normalised.
    ExpectNear(direction, Engine::Math::Normalized(Engine::Math::Normalized(Vector3(-1, 0.5f, 20)) + Vector3(0.5f, 0, 0)),
               "scattered");
    // Removed at once and followed by a physics step, so that the next cast finds open space.
    t.w.scene().DestroyImmediate(t.w.scene().Find("Wall"));
    t.w.StepPhysics(1);
    const Game::CastResult& open = t.targets->ShootFromCamera(nullptr, Vector3(0.f), gun);
    EXPECT_EQ(open.TargetType, TargetType::None);
    EXPECT_FLOAT_EQ(open.RayLength, 60.f) << "nothing under the crosshair: the whole shot";
}

// The muzzle stands at z = 25 and the aim point at z = 20, so the line between them runs
// backwards, against the barrel. The camera's forward axis is used instead, unless the weapon has
// IgnoreMuzzleDirection set.
TEST(TargetShots, AMuzzlePastTheAimPointShootsAlongTheCameraUnlessItIgnoresItsDirection) {
    TargetWorld t;
    t.Box("Wall", {0, 0, 20.5f}, {40, 40, 1}, 0);
    t.w.StepPhysics(1);
    Game::Weapons::RangedWeapon* gun = Gun(t, {0, 0, 25}, {0, 0, 1});
    Vector3 direction(0.f);
    t.targets->ShootFromCamera(nullptr, Vector3(0.f), direction, 0.f, gun, false);
    ExpectNear(direction, {0, 0, 1}, "the camera's forward axis");
    gun->IgnoreMuzzleDirection = true;
    t.targets->ShootFromCamera(nullptr, Vector3(0.f), direction, 0.f, gun, false);
    ExpectNear(direction, {0, 0, -1}, "backwards to the aim point");
}

// The shooter stands at x = 2 and the muzzle at x = 2.3, so 0.3 of sideways offset is kept. The
// muzzle's height of 1.4 gives way to 1, and its 0.6 forward is dropped.
TEST(TargetShots, AHumanoidShootsFromBesideHimAtTheHoldHeightWithTheHerosGunByDefault) {
    TargetWorld t;
    t.Box("Wall", {0, 0, 20.5f}, {40, 40, 1}, 0);
    t.w.StepPhysics(1);
    Game::HitEntity* shooter = t.Owner(Faction::Player);
    shooter->transform().SetPosition({2, 0, 0});
    Game::Weapons::RangedWeapon* gun = Gun(t, {2.3f, 1.4f, 0.6f}, {0, 0, 1});
    // The shot below passes no weapon, so the gun has to be reached through the player manager's
    // weapon controller and its current weapon.
    auto* weapons = t.w.Create("HeroWeapons")->AddComponent<Game::WeaponController>();
    weapons->CurrentWeapon = gun;
    auto* players = t.w.Create("Players")->AddComponent<Game::PlayerManager>();
    players->WeaponController = weapons;

    Vector3 direction(0.f);
    t.targets->ShootFromCamera(shooter, Vector3(0.f), direction, 0.f, nullptr, true);
    // The muzzle's sideways offset, the hold height, no forward offset: from (2.3, 1, 0).
    ExpectNear(direction, Engine::Math::Normalized(Vector3(-2.3f, -1.f, 20.f)), "from the hold point");
}

// The target is refreshed by a search that repeats every half second and not on each frame, so a
// change in the scene shows up late. Stepping 31 times goes just past one such wait.
TEST(TargetSearch, ALivingTargetUnderTheCrosshairIsTakenWithinHalfASecondAndDroppedWhenItLeaves) {
    TargetWorld t;
    Game::HitEntity* gang = t.Body("Gang", {0, 0, 12}, Faction::Gang);
    gang->NpcShootVectorOffset = {0, 0.5f, 0};
    t.w.Step(31); // one search after the body came
    EXPECT_EQ(t.targets->AutoAimTarget.get(), gang);
    ExpectNear(t.targets->TargetLocalOffset(), {0, 0.5f, 0}, "aimed at its shoot offset");

    // At x = 30 and 12 ahead, the body is far off the line of sight. It is kept as the target
    // until the next search drops it.
    gang->transform().SetPosition({30, 0, 12});
    t.w.Step(31);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr);
}

// The repeating search has to start again when the object becomes active. Without that the body
// added afterwards would never be found.
TEST(TargetSearch, TheSearchComesBackWithTheManagersObject) {
    TargetWorld t;
    t.targets->gameObject().SetActive(false);
    t.w.Step(1);
    t.targets->gameObject().SetActive(true);
    Game::HitEntity* gang = t.Body("Gang", {0, 0, 12}, Faction::Gang);
    t.w.Step(31);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), gang);
    // Switching the component alone must leave the search running too: the target that has moved
    // away still has to be dropped.
    t.targets->SetEnabled(false);
    t.targets->SetEnabled(true);
    gang->transform().SetPosition({30, 0, 12});
    t.w.Step(31);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr) << "one search, not two";
}

TEST(TargetSearch, TheDeadAndBodiesOutsideTheAimingLayersAreNoTargets) {
    TargetWorld t;
    t.Body("Gang", {0, 0, 12}, Faction::Gang)->Die();
    t.w.Step(31);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr);
    // A living entity nearer than the dead one, but on layer 0, which the aiming mask leaves out.
    // Being alive is not enough to become a target.
    t.Box("Wall", {0, 0, 8}, {4, 4, 1}, 0)->AddComponent<Game::HitEntity>()->Initialization(true);
    t.w.Step(31);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr);
}

// Two positions are in play: CrosshairImagePosition is where the crosshair should go, and
// ImagePosition is where the image is now. The first jumps to the target within a step, while the
// second follows it over many frames.
TEST(TargetCrosshair, GlidesOntoTheTargetTurnsRedAndComesBackToRest) {
    TargetWorld t;
    ASSERT_TRUE(t.targets->UseAutoAim) << "on by default";
    EXPECT_NEAR(Engine::Math::Distance(t.ImagePosition(), kScreenMiddle), 0.f, 0.5f);
    Game::HitEntity* gang = t.Body("Gang", {0, 0, 12}, Faction::Gang);
    t.w.Step(31);
    ASSERT_EQ(t.targets->AutoAimTarget.get(), gang);
    gang->transform().SetPosition({2, 0, 12}); // to the right, still the target until the next search

    // The expected goal is the target's world position projected onto the screen, since this body
    // has no shoot offset set.
    const Engine::Vector3 s = t.camera->WorldToScreenPoint({2, 0, 12});
    t.w.Step(1);
    EXPECT_NEAR(t.targets->CrosshairImagePosition().x, s.x, 0.5f);
    EXPECT_EQ(t.crosshair->color, Game::TargetManager::AimedCrosshairColor);
    t.w.Step(1); // the glide follows where the crosshair was to go by the last frame
    const float first = t.ImagePosition().x;
    t.w.Step(60);
    EXPECT_GT(first, kScreenMiddle.x) << "moving toward it";
    EXPECT_GT(t.ImagePosition().x, first) << "still on its way: the glide takes its time";
    EXPECT_LT(t.ImagePosition().x, s.x);

    // Switching auto-aim off freezes the image where it is but still turns the colour back to
    // white. Bringing the image back to rest is left to ChangeAutoAim.
    t.targets->UseAutoAim = false;
    const Vector2 held = t.ImagePosition();
    t.w.Step(5);
    EXPECT_EQ(t.ImagePosition(), held) << "without auto-aim the image stays";
    EXPECT_EQ(t.crosshair->color, Engine::Color::White());

    t.targets->UseAutoAim = true;
    // Hiding works through the image's enabled flag and takes effect on the next step, not at the
    // assignment.
    t.targets->HideCrosshair = true;
    t.w.Step(1);
    EXPECT_FALSE(t.crosshair->enabled());
    t.targets->HideCrosshair = false;
    t.w.Step(1);
    EXPECT_TRUE(t.crosshair->enabled());

    gang->transform().SetPosition({30, 0, 12});
    // Long enough for the search to drop the target and for the image to glide home. It may still
    // be up to 2 pixels away, where a snap is held to 0.5.
    t.w.Step(400);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr);
    EXPECT_NEAR(Engine::Math::Distance(t.ImagePosition(), kScreenMiddle), 0.f, 2.f) << "back at rest";
    EXPECT_EQ(t.crosshair->color, Engine::Color::White());
}

TEST(TargetSetting, TogglingStoresTheSettingAtOnceAndSnapsTheCrosshairBack) {
    TargetWorld t;
    EXPECT_TRUE(t.toggle->isOn);
    // The fallback is the opposite of the expected value, so the check fails if nothing was
    // stored. The later check for false passes true for the same reason.
    EXPECT_TRUE(Game::BaseProfile::ResolveValue<bool>("AutoAim", false)) << "the default is stored";
    t.Body("Gang", {0, 0, 12}, Faction::Gang);
    t.w.Step(31);
    t.w.scene().Find("Gang")->transform().SetPosition({3, 0, 12});
    t.w.Step(30);
    // Makes sure the image is well away from rest, since otherwise the snap below would have
    // nothing to show.
    ASSERT_GT(Engine::Math::Distance(t.ImagePosition(), kScreenMiddle), 5.f);

    // One call changes the flag, the toggle and the stored value together and puts the image back
    // without a glide or a further step.
    t.targets->ChangeAutoAim();
    EXPECT_FALSE(t.targets->UseAutoAim);
    EXPECT_FALSE(t.toggle->isOn);
    EXPECT_FALSE(Game::BaseProfile::ResolveValue<bool>("AutoAim", true));
    EXPECT_NEAR(Engine::Math::Distance(t.ImagePosition(), kScreenMiddle), 0.f, 0.5f);

    // A later scene reads it back.
    t.targets->UseAutoAim = true;
    // Flag and toggle are set against the stored value, so that LoadAutoAim has to bring both back
    // to false. The toggle is set without notifying, so that its listeners do not run.
    t.toggle->SetIsOnWithoutNotify(true);
    t.targets->LoadAutoAim();
    EXPECT_FALSE(t.targets->UseAutoAim);
    EXPECT_FALSE(t.toggle->isOn);
}

// With no crosshair image, auto-aim is off for this scene only. The profile is not touched, so a
// player's choice survives a scene without a crosshair.
TEST(TargetSetting, WithoutACrosshairAutoAimStaysOffAndTheStoredSettingIsKept) {
    TargetWorld t(false);
    EXPECT_TRUE(t.w.log.Contains("Crosshair Image is not set!", Engine::LogLevel::Warning));
    EXPECT_FALSE(t.targets->UseAutoAim);
    EXPECT_FALSE(Game::BaseProfile::IsCached("AutoAim")) << "nothing read, nothing stored";
    t.Body("Gang", {0, 0, 12}, Faction::Gang);
    t.w.Step(40);
    EXPECT_EQ(t.targets->AutoAimTarget.get(), nullptr) << "no search runs";
    // Rope aiming must not depend on the crosshair image, which is null here.
    EXPECT_NEAR(Engine::Math::Distance(t.targets->RopeAimPosition(), kScreenMiddle), 0.f, 0.5f)
        << "the rope aims through the middle of the view";
}

// The size is the full length of a line: with size 2 around x = 2, the first one runs from x = 1
// to x = 3. The lines come in the order right, forward, up, which the indexed checks rely on.
TEST(TargetDebug, TheCrossIsThreeLinesCentredOnThePointAlongTheWorldAxesForItsLifeTime) {
    TargetWorld t;
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(t.w.scene());
    debug.alwaysOn = true;
    t.w.Step(1);
    const Vector3 at{2, 3, 4};
    Game::TargetManager::DrawCross(at, Engine::Color::Red(), 2.f, 1.f);
    ASSERT_EQ(debug.shapes().size(), 3u);
    for (const Engine::DebugShape& line : debug.shapes()) {
        EXPECT_EQ(line.kind, Engine::DebugShapeKind::Line);
        EXPECT_EQ(line.color, Engine::Color::Red());
        ExpectNear((line.a + line.b) * 0.5f, at, "centred");
        EXPECT_NEAR(Engine::Math::Distance(line.a, line.b), 2.f, kTolerance);
    }
    ExpectNear(debug.shapes()[0].b - debug.shapes()[0].a, {2, 0, 0}, "right");
    ExpectNear(debug.shapes()[1].b - debug.shapes()[1].a, {0, 0, 2}, "forward");
    ExpectNear(debug.shapes()[2].b - debug.shapes()[2].a, {0, 2, 0}, "up");
    t.w.Step(10);
    EXPECT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::Line), 3) << "still there within its second";
    // Together with the ten steps before, this goes past the one-second life time.
    t.w.Step(70);
    EXPECT_EQ(debug.CountInLastFrame(Engine::DebugShapeKind::Line), 0) << "gone after it";
}

} // namespace
} // namespace TargetTest
