// Topping up the cars and pedestrians of the active sectors, and the slots and counters around them.
#include <algorithm>
#include <cmath>

#include "character/body/HitEntity.h"
#include "character/factions/FactionsManager.h"
#include "character/player/PlayerManager.h"
#include "core/pool/PoolManager.h"
#include "core/sectors/SectorManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/time/Clock.h"
#include "npc/BaseNPC.h"
#include "npc/BaseStatusNPC.h"
#include "npc/areas/FastSpawnArea.h"
#include "npc/controllers/PedestrianHumanoidController.h"
#include "progression/PlayerInfoManager.h"
#include "vehicles/Autopilot.h"
#include "vehicles/DrivableVehicle.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/PoliceDispatch.h"
#include "vehicles/VehicleStatus.h"
#include "world/TrafficDriver.h"
#include "world/TrafficManager.h"

namespace Game::Traffic {

namespace {

// Radius of the free-space sphere around a pedestrian's start point; vehicles use their own length
// instead.
constexpr float kPedestrianClearance = 2.f;

// Rotation that looks from one point towards another, turning about the vertical only. The height
// difference is dropped, otherwise a car or pedestrian starting on a slope would be created
// tilted.
Engine::Quaternion Facing(const Engine::Vector3& from, const Engine::Vector3& to) {
    Engine::Vector3 d = to - from;
    d.y = 0;
    return Engine::Math::LookRotation(d);
}

} // namespace

// The one clock behind the cooldown stamps here. It counts from level load, so a stamp only makes
// sense within the same level.
double TrafficManager::Now() { return Engine::Time::timeSinceLevelLoad(); }

// Adds at most one vehicle and one pedestrian per call, so the population fills up gradually.
// SpawnTraffic reports how many it made and the counters grow here; the pool-return handlers take
// them down again.
void TrafficManager::PopulationStep() {
    // FreePedestrianSlot has no lower bound, and a negative count would raise the cap: at -3 with
    // a maximum of 20, 23 pedestrians could be added.
    currentPedestrianCount = std::max(0, currentPedestrianCount);
    if (MaxCountVehicles - currentVehicleCount > 0)
        currentVehicleCount += SpawnTraffic(1, sectorToRoadPoints_, &TrafficManager::SpawnVehicleAtPoint);
    if (MaxCountPedestrians - currentPedestrianCount > 0)
        currentPedestrianCount += SpawnTraffic(1, sectorToSidewalkPoints_, &TrafficManager::SpawnPedestrtianAtPoint);
    // Refreshed after the spawning, so a changed cooldown applies from the next step.
    UpdateTransformerSpawnRate();
}

// Walks the active sectors and their points until countToSpawn attempts succeed, and returns the
// number made. The member pointer decides what is made, so vehicles and pedestrians share the
// walk. The population counters are left to the caller.
int TrafficManager::SpawnTraffic(int countToSpawn, const SectorIndex& sectorToPoints, SpawnAtPoint spawnAtPoint) {
    if (countToSpawn <= 0 || !SectorManager::InstanceExists()) return 0;
    SectorManager& sectors = SectorManager::Instance();
    // This list is a member that the vehicle and the pedestrian pass both overwrite, so its
    // contents must not be relied on after the call.
    currentActiveSectors.clear();
    sectors.GetAllActiveSectorsNonAlloc(currentActiveSectors);
    if (currentActiveSectors.empty()) return 0;
    const Engine::Vector3 centre = sectors.DynamicWorldCenter();
    // Points within one sector size of the world centre are passed over, so nothing appears close
    // to it.
    const float minDistance = sectors.DynamicSectorSize();
    const float minSqr = minDistance * minDistance;
    int count = 0;
    const size_t n = currentActiveSectors.size();
    // A random start with wrap-around tries each sector once without shuffling: with 4 sectors and
    // a start of 3 the order is 3, 0, 1, 2. The points below are walked the same way. The early
    // return on an empty list keeps n - 1 from wrapping.
    const size_t firstSector = std::uniform_int_distribution<size_t>(0, n - 1)(random_);
    for (size_t i = 0; i < n; ++i) {
        const std::vector<RoadPoint*>* points = sectorToPoints.Find(currentActiveSectors[(firstSector + i) % n]);
        if (!points || points->empty()) continue;
        const size_t m = points->size();
        const size_t firstPoint = std::uniform_int_distribution<size_t>(0, m - 1)(random_);
        for (size_t j = 0; j < m; ++j) {
            RoadPoint* p = (*points)[(firstPoint + j) % m];
            if (Engine::Math::SqrMagnitude(p->Point - centre) <= minSqr) continue;
            // The count goes up only when the attempt succeeded, because && skips the increment
            // otherwise. Failed points cost nothing and the walk moves on.
            if ((this->*spawnAtPoint)(*p) && ++count >= countToSpawn) return count;
        }
    }
    return count;
}

// Tells whether a police car is due and, on the way, refreshes maxCopsVehicle and currStarsCount,
// so the call matters even when the answer is unused. Every 2 points of relation make one star: -5
// gives 2.5, cut to 2 stars and a cap of 2 * CopsPerStar.
bool TrafficManager::CheckCopsSpawn() {
    if (!FactionsManager::InstanceExists()) return false;
    const float v = FactionsManager::Instance().GetPlayerRelationsValue(Faction::Police);
    const int stars = static_cast<int>(std::abs(v) * 0.5f);
    maxCopsVehicle = CopsPerStar * stars;
    currStarsCount = stars;
    // The sign is tested here because the stars come from the absolute value. -2 is also the first
    // value that yields a star, and so a cap above zero when CopsPerStar is positive.
    return v <= -2.f && Now() - lastCopsSpawnTime >= CopsSpawnCooldown && currentCopsVehicleCount < maxCopsVehicle;
}

// The cap grows in thirds with the player's level: a high-level cap of 6 gives 2 up to level 8, 4
// up to level 16 and 6 beyond.
int TrafficManager::TransformersMaxCount() const {
    const int level = PlayerInfoManager::Level();
    if (level <= 8) return TransformersMaxCountOnHighLevel / 3;
    if (level <= 16) return TransformersMaxCountOnHighLevel * 2 / 3;
    return TransformersMaxCountOnHighLevel;
}

// Rounds down to a multiple of 3 so that the thirds taken in TransformersMaxCount are whole: 8
// becomes 6, and 2 becomes 0.
void TrafficManager::SetTransformersMaxCount(int value) { TransformersMaxCountOnHighLevel = value / 3 * 3; }

// Starts the wait over from now. Inside a fast spawn area the stamp is not consulted, so there the
// reset holds nothing back.
void TrafficManager::ResetTransformersSpawnTime() {
    transformersSpawnTimeReset = true;
    lastTransformerSpawnTime = Now();
}

void TrafficManager::UpdateTransformerSpawnRate() {
    TransformerSpawnCooldown = FastSpawnArea::PlayerInArea() ? 1.f : deffTransformerSpawnTime;
}

// Settles the kind of vehicle first, then draws one template of that kind, then looks for a free
// lane. True means a vehicle was made, which SpawnTraffic counts; a template that cannot be used
// gives up this point only.
bool TrafficManager::SpawnVehicleAtPoint(RoadPoint& point) {
    if (point.RoadLinks.empty()) return false;
    RoadPoint* to = BestDestinationPoint(point);
    if (!to) return false;
    // A kind whose templates the scene leaves out is never wanted, so the civilians still come.
    const bool transformerWanted =
        !TransformerVehiclesPrefab.empty() && TransformerAutopilotPrefab &&
        (FastSpawnArea::PlayerInArea() ||
         (deffTransformerSpawnTime >= 1.f && Now() - lastTransformerSpawnTime > TransformerSpawnCooldown)) &&
        currentTransformersCount < TransformersMaxCount();
    // Asked every time: it keeps the wanted stars and the police cap up to date.
    const bool copsWanted = CheckCopsSpawn() && !CopVehiclesPrefab.empty() && AutopilotPrefab;
    // Points closed to standard traffic still serve transformers and police; only civilians are
    // kept off them.
    if (!transformerWanted && !copsWanted && point.NotForStandartTraffic) return false;
    // A transformer goes before police when both are due; the police car stays due and is
    // considered again on a later attempt.
    const VehicleKind kind = transformerWanted ? VehicleKind::Transformer
                             : copsWanted      ? VehicleKind::Police
                                               : VehicleKind::Civilian;
    const std::vector<Engine::Ref<Engine::SceneObject>>& templates =
        kind == VehicleKind::Transformer ? TransformerVehiclesPrefab
        : kind == VehicleKind::Police    ? CopVehiclesPrefab
                                         : VehiclesPrefab;
    // SpawnCivilianVehicle dereferences TrafficDriverPrefab without a test, so it is ruled out
    // here. The empty check also protects size() - 1 below from wrapping.
    if (templates.empty() || (kind == VehicleKind::Civilian && !TrafficDriverPrefab)) return false;
    const size_t pick = std::uniform_int_distribution<size_t>(0, templates.size() - 1)(random_);
    Engine::SceneObject* prefab = templates[pick].get();
    auto* vehicle = prefab ? prefab->GetComponent<Vehicle::DrivableVehicle>() : nullptr;
    if (!vehicle) return false;
    const Vehicle::VehicleSpecific* specific = vehicle->VehicleSpecificPrefab.get();
    // Used as a radius, so a vehicle of length 5 needs 5 units free in every direction around its
    // start, not half of that.
    const float clearance = specific ? specific->MaxLength : 3.f;
    if (point.LineCount <= 0) return false;
    const int lanes = point.LineCount;
    const int first = std::uniform_int_distribution<int>(0, lanes - 1)(random_);
    for (int i = 0; i < lanes; ++i) {
        // Lanes are numbered from 1. With 3 lanes and first = 2 the order is 3, 1, 2.
        const int lane = (first + i) % lanes + 1;
        Engine::Vector3 start(0.f), end(0.f);
        CalcTargetPoint(point, *to, lane, start, end);
        // An occupied lane only moves the search on. The first free lane settles the result: if
        // creating the vehicle there fails, the other lanes are not tried.
        if (Engine::Physics::CheckSphere(start, clearance, CollisionDetectionLayes,
                                         Engine::QueryTriggerInteraction::Ignore))
            continue;
        if (kind == VehicleKind::Civilian)
            return SpawnCivilianVehicle(*prefab, point, *to, lane, start, end) != nullptr;
        return SpawnChasingVehicle(*prefab, kind == VehicleKind::Transformer, start, end) != nullptr;
    }
    return false;
}

// Makes a police or transformer car. The matching autopilot prefab must be set, as it is
// dereferenced here; SpawnVehicleAtPoint checks that before it picks the kind. The vehicle count
// is raised by the caller's chain, not here.
Vehicle::DrivableVehicle* TrafficManager::SpawnChasingVehicle(Engine::SceneObject& prefab, bool transformer,
                                                              const Engine::Vector3& start,
                                                              const Engine::Vector3& end) {
    if (!PoolManager::InstanceExists()) return nullptr;
    // A robot car drives itself; a police car gets its officer from the drivers' mix.
    Engine::SceneObject* driverTemplate = nullptr;
    // With no drivers' mix, or no driver found for this car, the template stays null and is passed
    // on that way.
    if (!transformer)
        if (const Traffic::VehicleDriversWeight* drivers = VehicleDriversWeight.get())
            if (Vehicle::DummyDriver* driver = drivers->GetVehicleDriver(prefab, random_))
                driverTemplate = &driver->gameObject();
    Engine::SceneObject& pilotTemplate = transformer ? *TransformerAutopilotPrefab : *AutopilotPrefab;
    const Vehicle::ChaseCar car =
        Vehicle::SpawnChaseCar(prefab, pilotTemplate, driverTemplate,
                               transformer ? Vehicle::ChaseSlot::Transformer : Vehicle::ChaseSlot::Police, start,
                               Facing(start, end));
    Vehicle::DrivableVehicle* vehicle = car.vehicle;
    if (!vehicle) return nullptr;
    spawnedVehicle.emplace_back(vehicle);
    // Pairs with the count added for this car: its return to the pool takes it off the list and
    // lowers currentVehicleCount.
    PoolManager::Instance().AddBeforeReturnEvent(&vehicle->gameObject(),
                                                 PoolEvent(this, &TrafficManager::OnTrafficVehicleReturned));
    // Once the cap is reached the next car of the kind waits out its cooldown.
    if (transformer) {
        // The stamp moves only when the cap is found reached. Below it the cooldown is not
        // restarted, so cars of the kind can follow one another in successive steps until the
        // group is full.
        if (currentTransformersCount >= TransformersMaxCount()) lastTransformerSpawnTime = Now();
    } else if (currentCopsVehicleCount >= maxCopsVehicle) {
        lastCopsSpawnTime = Now();
    }
    return vehicle;
}

// For a caller that picks the template, the two points and the lane itself. It does not go through
// SpawnTraffic, so it raises currentVehicleCount on its own, and it does not test whether the
// start is free.
Vehicle::DrivableVehicle* TrafficManager::SpawnVehicle(Engine::SceneObject& prefab, RoadPoint& from, RoadPoint& to,
                                                       int line) {
    if (!prefab.GetComponent<Vehicle::DrivableVehicle>() || !TrafficDriverPrefab || !PoolManager::InstanceExists())
        return nullptr;
    Engine::Vector3 start(0.f), end(0.f);
    CalcTargetPoint(from, to, line, start, end);
    Vehicle::DrivableVehicle* v = SpawnCivilianVehicle(prefab, from, to, line, start, end);
    if (v) ++currentVehicleCount;
    return v;
}

// Builds a civilian car with its TrafficDriver and, where available, a visible figure. The caller
// must have made sure that the pool and TrafficDriverPrefab exist, and must count the car.
Vehicle::DrivableVehicle* TrafficManager::SpawnCivilianVehicle(Engine::SceneObject& prefab, RoadPoint& from,
                                                               RoadPoint& to, int line, const Engine::Vector3& start,
                                                               const Engine::Vector3& end) {
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* object = pool.GetFromPool(prefab, start, Facing(start, end));
    auto* vehicle = object ? object->GetComponent<Vehicle::DrivableVehicle>() : nullptr;
    if (!vehicle) return nullptr;
    object->transform().SetParent(nullptr);
    Engine::SceneObject* seat = vehicle->VehiclePoints.TrafficDriverPosition.get();
    // A vehicle without a marked driver position gets its driver at its own origin.
    const Engine::Transform& place = seat ? seat->transform() : object->transform();
    Engine::SceneObject* driverObject = pool.GetFromPool(*TrafficDriverPrefab, place.position(), place.rotation());
    auto* driver = driverObject ? driverObject->GetComponent<TrafficDriver>() : nullptr;
    if (!driver) {
        Engine::Log::Error("TrafficDriverPrefab has no TrafficDriver", gameObject().name());
        pool.ReturnToPool(object);
        return nullptr;
    }
    // Listing and registering wait until the driver is confirmed. A car handed back in the branch
    // above was never counted, so its return must not reach OnTrafficVehicleReturned and lower the
    // count.
    spawnedVehicle.emplace_back(vehicle);
    pool.AddBeforeReturnEvent(object, PoolEvent(this, &TrafficManager::OnTrafficVehicleReturned));
    // The handlers hold Refs and test them when they run, since the objects may be gone by then.
    Engine::Ref<TrafficDriver> driverRef(driver);
    pool.AddBeforeReturnEvent(driverObject, PoolEvent(driver, [driverRef](Engine::SceneObject&) {
        if (TrafficDriver* d = driverRef.get()) d->DeInit();
    }));
    driverObject->transform().SetParent(&object->transform());
    Engine::Ref<Engine::SceneObject> driverObjectRef(driverObject);
    Engine::Ref<Engine::SceneObject> vehicleRef(object);
    // The driver goes back together with its car, but only while it is still the car's child; one
    // that has been moved to another parent is left alone.
    pool.AddBeforeReturnEvent(object, PoolEvent(driver, [driverObjectRef, vehicleRef](Engine::SceneObject&) {
        Engine::SceneObject* d = driverObjectRef.get();
        Engine::SceneObject* v = vehicleRef.get();
        if (d && v && d->transform().parent() == &v->transform() && PoolManager::InstanceExists())
            PoolManager::Instance().ReturnToPool(d);
    }));
    // A starting value: SeatDriverFigure, called next, replaces it with the faction of the seated
    // driver if there is one.
    if (Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus()) status->Faction = Faction::Civilian;
    SeatDriverFigure(*vehicle, prefab, place);
    // Drawn from the traffic's own generator, so a seeded traffic runs the same way again.
    driver->SeedRandom(static_cast<uint32_t>(random_()));
    // Init comes last, once the driver is attached to the car, has its return handlers and is
    // seeded.
    driver->Init(vehicle->MainRigidbody(), seat, &from, &to, line);
    return vehicle;
}

// Puts a visible figure at the wheel. It is optional: the TrafficDriver is a separate object, so
// the car stays in traffic when no figure is found.
void TrafficManager::SeatDriverFigure(Vehicle::DrivableVehicle& vehicle, const Engine::SceneObject& vehicleTemplate,
                                      const Engine::Transform& place) {
    const Traffic::VehicleDriversWeight* drivers = VehicleDriversWeight.get();
    Vehicle::DummyDriver* figure = drivers ? drivers->GetVehicleDriver(vehicleTemplate, random_) : nullptr;
    if (!figure) return;
    PoolManager& pool = PoolManager::Instance();
    Engine::SceneObject* object = pool.GetFromPool(figure->gameObject(), place.position(), place.rotation());
    auto* dummy = object ? object->GetComponent<Vehicle::DummyDriver>() : nullptr;
    if (!dummy) {
        Engine::Log::Error("VehicleDriversWeight: the pool gave no DummyDriver for '" + figure->gameObject().name() +
                               "'; '" + vehicleTemplate.name() + "' drives without a figure at the wheel",
                           gameObject().name());
        if (object) pool.ReturnToPool(object);
        return;
    }
    // Its own return gives back the seated model and the seat (DummyDriver::InitDriver registers that).
    object->transform().SetParent(&vehicle.transform(), true);
    Engine::Ref<Engine::SceneObject> figureRef(object);
    Engine::Ref<Engine::SceneObject> vehicleRef(&vehicle.gameObject());
    // A figure that is inactive or no longer attached to this car is skipped, so one that has
    // already left is not returned through the car.
    pool.AddBeforeReturnEvent(&vehicle.gameObject(), PoolEvent(dummy, [figureRef, vehicleRef](Engine::SceneObject&) {
        Engine::SceneObject* f = figureRef.get();
        Engine::SceneObject* v = vehicleRef.get();
        if (f && v && f->activeSelf() && f->transform().parent() == &v->transform() && PoolManager::InstanceExists())
            PoolManager::Instance().ReturnToPool(f);
    }));
    dummy->InitDriver(vehicle);
    // DriverStatus is read after InitDriver has run. Without a status the car keeps the Civilian
    // faction it was given before.
    if (const HitEntity* seated = dummy->DriverStatus.get())
        if (Vehicle::VehicleStatus* status = vehicle.GetVehicleStatus()) status->Faction = seated->Faction;
}

// Runs for civilian, police and transformer cars alike and undoes the bookkeeping of their
// creation: one list entry and one count. Entries whose vehicle no longer exists are swept out as
// well.
void TrafficManager::OnTrafficVehicleReturned(Engine::SceneObject& vehicleObject) {
    std::erase_if(spawnedVehicle, [&](const Engine::Ref<Vehicle::DrivableVehicle>& v) {
        return !v || &v->gameObject() == &vehicleObject;
    });
    --currentVehicleCount;
    // The faction is cleared only on a car without a current driver; an occupied one keeps its
    // own.
    if (auto* vehicle = vehicleObject.GetComponent<Vehicle::DrivableVehicle>(); vehicle && !vehicle->CurrentDriver)
        if (Vehicle::VehicleStatus* status = vehicle->GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

// Works like the vehicle version, with sidewalk lanes and a fixed clearance, and makes an NPC from
// the mix of the point's sector. Points closed to standard traffic are refused outright.
bool TrafficManager::SpawnPedestrtianAtPoint(RoadPoint& point) {
    if (point.RoadLinks.empty() || point.NotForStandartTraffic) return false;
    RoadPoint* to = BestDestinationPoint(point);
    if (!to || point.LineCount <= 0) return false;
    const int lanes = point.LineCount;
    const int first = std::uniform_int_distribution<int>(0, lanes - 1)(random_);
    for (int i = 0; i < lanes; ++i) {
        const int lane = (first + i) % lanes + 1;
        Engine::Vector3 start(0.f), end(0.f);
        CalcTargetSidewalkPoint(point, *to, lane, start, end);
        if (Engine::Physics::CheckSphere(start, kPedestrianClearance, CollisionDetectionLayes,
                                         Engine::QueryTriggerInteraction::Ignore))
            continue;
        const PrefabDistribution* mix = PedestrianDistribution(SectorManager::Instance().GetSector(point.Point));
        // A sector without a usable mix, or a drawn template that is no NPC, spawns nobody this step.
        Engine::SceneObject* prefab = mix ? mix->GetRandomPrefab(random_) : nullptr;
        if (!prefab || !prefab->GetComponent<BaseNPC>()) return false;
        PoolManager& pool = PoolManager::Instance();
        Engine::SceneObject* object = pool.GetFromPool(*prefab, start, Facing(start, end));
        auto* npc = object ? object->GetComponent<BaseNPC>() : nullptr;
        if (!npc) return false;
        spawnedNpcs.emplace_back(npc);
        // SpawnTraffic's caller counts this pedestrian, so the handler registered here must free a
        // slot as well as clear the list entry.
        pool.AddBeforeReturnEvent(object, PoolEvent(this, &TrafficManager::OnSpawnedNpcReturned));
        if (WaterSensor* sensor = npc->WaterSensor.get()) sensor->Reset();
        object->transform().SetParent(nullptr);
        const BaseStatusNPC* status = npc->StatusNpc.get();
        // Without a status or a factions manager the NPC counts as not hostile and becomes an
        // ordinary walker.
        const bool hostile = status && FactionsManager::InstanceExists() &&
                             FactionsManager::Instance().GetPlayerRelations(status->Faction) == Relations::Hostile;
        // A hostile NPC starts in the waiting controller with the player as its last disturber and
        // gets no path. Its QuietControllerType is left as it was, and that is what
        // CalmDownTraffic will switch it to.
        if (hostile) {
            if (PlayerManager* players = PlayerManager::Instance()) npc->LastDesturber = players->Player.get();
            if (BaseControllerNPC* waiting = npc->ChangeController(NPCControllerType::Waiting))
                waiting->ChangeWaitState(WaitingType::FakeAiming);
            EnrollSmartSlotQueue(*npc);
        } else {
            BaseControllerNPC* controller = npc->ChangeController(NPCControllerType::Pedestrian);
            // CalmDownTraffic switches to this type, so a walker that was drawn into something
            // else goes back to walking.
            npc->QuietControllerType = NPCControllerType::Pedestrian;
            // The cast gives null when no controller came back or it is of another type; the path
            // is then not set.
            if (auto* walker = dynamic_cast<PedestrianHumanoidController*>(controller))
                walker->InitPedestrianPath(&point, to, lane);
        }
        return true;
    }
    return false;
}

void TrafficManager::OnSpawnedNpcReturned(Engine::SceneObject& npcObject) {
    std::erase_if(spawnedNpcs, [&](const Engine::Ref<BaseNPC>& n) { return !n || &n->gameObject() == &npcObject; });
    FreePedestrianSlot();
}

// Counts a pedestrian made elsewhere without comparing against the maximum. A null npc still takes
// a slot. Each call needs a matching FreePedestrianSlot from the taker, because the handler
// registered here does not free one.
void TrafficManager::TakePedestrianSlot(BaseNPC* npc) {
    ++currentPedestrianCount;
    if (!npc) return;
    spawnedNpcs.emplace_back(npc);
    if (PoolManager::InstanceExists())
        PoolManager::Instance().AddBeforeReturnEvent(npc, PoolEvent(this, &TrafficManager::OnTakenPedestrianReturned));
}

// The taker frees the slot of a pedestrian it counted itself; here it only leaves the list.
void TrafficManager::OnTakenPedestrianReturned(Engine::SceneObject& npcObject) {
    std::erase_if(spawnedNpcs, [&](const Engine::Ref<BaseNPC>& n) { return !n || &n->gameObject() == &npcObject; });
}

// May go below zero; PopulationStep brings the count back to 0 before using it.
void TrafficManager::FreePedestrianSlot() { --currentPedestrianCount; }

void TrafficManager::CalmDownTraffic() {
    for (const Engine::Ref<BaseNPC>& ref : spawnedNpcs)
        if (BaseNPC* npc = ref.get()) npc->ChangeController(npc->QuietControllerType);
    // Police and transformer cars go back with their autopilots; civilian ones drive on. Each return takes
    // its car off the list, hence the copy.
    if (!PoolManager::InstanceExists()) return;
    // A car counts as chasing when an Autopilot is found in its hierarchy; the list itself does
    // not record the kind.
    std::vector<Engine::Ref<Vehicle::DrivableVehicle>> chasing;
    for (const Engine::Ref<Vehicle::DrivableVehicle>& ref : spawnedVehicle)
        if (const Vehicle::DrivableVehicle* v = ref.get(); v && v->GetComponentInChildren<Vehicle::Autopilot>())
            chasing.push_back(ref);
    for (const Engine::Ref<Vehicle::DrivableVehicle>& ref : chasing)
        if (Vehicle::DrivableVehicle* v = ref.get()) PoolManager::Instance().ReturnToPool(&v->gameObject());
}

// One value sets both caps, with the fraction dropped: 25.8 gives 25. Lowering it removes nobody;
// PopulationStep just adds none until returns bring the counts below the new cap.
void TrafficManager::ChangeTrafficDensity(float value) {
    MaxCountVehicles = static_cast<int>(value);
    MaxCountPedestrians = static_cast<int>(value);
}

// Returning the car is enough: its handlers fix the list and the count and send the attached
// driver back, so the driver argument is not needed.
void TrafficManager::TrafficVehicleOutOfRange(Vehicle::DrivableVehicle& vehicle, TrafficDriver*) {
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&vehicle.gameObject());
}

} // namespace Game::Traffic
