// The motorcycle's NPC rider on the real templates: seated astride with his seat on the motorcycle,
// thrown off as a civilian ragdoll when hurt, and the one the city traffic seats on its motorcycles.
#include "tests/vehicles/PoliceFixture.h"

#include <random>

#include "npc/DriverStatus.h"
#include "vehicles/bike/DrivableMotorcycle.h"
#include "world/traffic/VehicleDriversWeight.h"

namespace VehicleTest {
namespace {

using Game::Vehicle::DrivableMotorcycle;
using Game::Vehicle::DummyDriver;

// Builds a motorcycle with its NPC rider already aboard, in the order that seating needs: the
// motorcycle from the pool, the placeholder at its TrafficDriverPosition and parented to it, then
// InitDriver, then ConstraintsSetup. Two tests start from that state: one reads the pose and links
// that seating leaves behind, the other hurts the seat status and uses Riders to find the NPC who
// came off. The last test seats nobody and asks the traffic template's driver weights for a
// choice.
struct RiderWorld : PoliceWorld {
    DrivableMotorcycle* moto = nullptr;
    DummyDriver* rider = nullptr;
    RiderWorld() {
        Engine::SceneObject* t = Template("vehicles/Motorcycle");
        moto = pool->GetFromPool(*t, Vector3(0, OriginHeight(*t), 0), Math::Identity())
                   ->GetComponent<DrivableMotorcycle>();
        Engine::Transform& seat = moto->VehiclePoints.TrafficDriverPosition->transform();
        Engine::SceneObject* o = pool->GetFromPool(*Template("vehicles/MotorcycleRider"), seat.position(), seat.rotation());
        o->transform().SetParent(&moto->transform(), true);
        rider = o->GetComponent<DummyDriver>();
        rider->InitDriver(*moto);
        moto->ConstraintsSetup(true); // as the traffic driver does when he rides off
    }
    // The riders out of the pool as NPCs on foot or ragdolls.
    std::vector<Game::BaseNPC*> Riders() {
        std::vector<Game::BaseNPC*> out;
        const auto* config = pool->GetConfig("Pedestrian");
        // Null when the pool has no config of that name; the wrapper filter below is then skipped.
        const Engine::SceneObject* waiting = config ? config->Wrapper() : nullptr;
        for (Game::BaseNPC* npc : scene().FindObjectsOfType<Game::BaseNPC>(true)) {
            // A match at position 0 means the name only has to start with "Pedestrian", so names
            // with a suffix count too.
            if (npc->gameObject().name().find("Pedestrian") != 0) continue;
            // An object still under the pool's wrapper is waiting to be used, not out on the road.
            if (waiting && npc->transform().IsChildOf(waiting->transform())) continue;
            // An inactive NPC is left out only if it also has no StatusNpc, so one switched off
            // while it still has a status is counted.
            if (!npc->gameObject().activeSelf() && !npc->StatusNpc) continue;
            out.push_back(npc);
        }
        return out;
    }
};

TEST(MotorcycleRider, SitsAstrideWithHisSeatOnTheMotorcycle) {
    RiderWorld v;
    ASSERT_TRUE(v.rider->HaveDriver());
    Engine::SceneObject* model = v.rider->InitedDriverModel();
    ASSERT_NE(model, nullptr);
    auto* specific = v.moto->VehicleSpecificPrefab.get();
    ASSERT_NE(specific->Skeleton.get(), nullptr) << "the motorcycle names the rider's pose";
    const Engine::Transform* source = specific->Skeleton->transform().Find("Hips/LeftUpperLeg");
    const Engine::Transform* seated = model->transform().Find("Hips/LeftUpperLeg");
    ASSERT_TRUE(source && seated);
    // Local rotations are compared, so where the motorcycle stands and which way it faces do not
    // matter.
    EXPECT_LT(Math::Angle(seated->localRotation(), source->localRotation()), 0.01f);
    const Engine::Transform* hips = model->transform().Find("Hips");
    ASSERT_NE(hips, nullptr);
    EXPECT_NEAR(hips->position().y, v.moto->VehiclePoints.TrafficDriverPosition->transform().position().y, 0.05f)
        << "on the saddle";
    ASSERT_NE(v.rider->DriverStatus.get(), nullptr);
    EXPECT_EQ(v.moto->DummyDriver.get(), v.rider);
    EXPECT_TRUE(v.rider->DriverStatus->transform().IsChildOf(v.moto->transform()));
    EXPECT_EQ(v.rider->DriverStatus->Faction, Game::Faction::Civilian);
    EXPECT_EQ(v.NewErrors(), "");
}

TEST(MotorcycleRider, HurtHeFallsOffAsACivilianAndTheMotorcycleFallsOver) {
    RiderWorld v;
    Engine::SceneObject* shooter = v.world->Create("Shooter");
    shooter->transform().SetPosition(Vector3(10, 1, 0));
    auto* attacker = shooter->AddComponent<Game::HitEntity>();
    Game::HitEntity* seat = v.rider->DriverStatus.get();
    ASSERT_NE(seat, nullptr);
    // The shooter stands at x = 10 and the motorcycle at x = 0, so the hit direction (-1, 0, 0)
    // points from him to the rider.
    seat->OnHit(Game::DamageType::Bullet, attacker, 10.f, seat->transform().position(), Vector3(-1, 0, 0));
    v.Frames(0.1f);
    std::vector<Game::BaseNPC*> riders = v.Riders();
    ASSERT_EQ(riders.size(), 1u) << "one rider on the road";
    // The attacker given to the seat must reach the new NPC, which is a different object from the
    // seat that was hit.
    EXPECT_EQ(riders.front()->LastDesturber.get(), attacker);
    EXPECT_FALSE(v.rider->HaveDriver());
    EXPECT_FALSE(v.rider->gameObject().activeSelf()) << "the placeholder went back to the pool";
    EXPECT_FALSE(v.moto->RollFrozen()) << "riderless, it can fall over";
    EXPECT_EQ(v.NewErrors(), "");
}

TEST(MotorcycleRider, TheCityTrafficSeatsHimOnItsMotorcycles) {
    VehicleWorld v;
    Engine::SceneObject* traffic = v.Template("world/CityTraffic");
    ASSERT_NE(traffic, nullptr);
    Engine::Transform* drivers = traffic->transform().Find("Drivers");
    ASSERT_NE(drivers, nullptr);
    auto* weights = drivers->gameObject().GetComponent<Game::Traffic::VehicleDriversWeight>();
    ASSERT_NE(weights, nullptr);
    // A fixed seed keeps the weighted choice the same on each run.
    std::mt19937 random(7);
    DummyDriver* chosen = weights->GetVehicleDriver(*v.Template("vehicles/Motorcycle"), random);
    ASSERT_NE(chosen, nullptr);
    // Addresses are compared, so the weights must hand back the template's own component and not a
    // spawned copy.
    EXPECT_EQ(&chosen->gameObject(), v.Template("vehicles/MotorcycleRider"));
}

} // namespace
} // namespace VehicleTest
