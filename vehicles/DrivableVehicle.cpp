/*
 * Runs the body shared by all vehicle kinds: setup and reset around pooling, the hand-over to a
 * pooled controller while the player drives, and the door, water and seat queries the hero's side
 * asks. Init readies status, centre of mass, colour and water sensor; DeInit undoes the use before
 * the next one. Drive attaches a controller and hides the simple model, and GetOut detaches it at
 * once but finishes in AfterControllerDeInit, which may run later. The `controller` reference is
 * the shared state that tells whether the player drives, so the order in which it is set and
 * cleared matters.
 */
#include "vehicles/DrivableVehicle.h"

#include <random>

#include "character/body/WaterSensor.h"
#include "character/interaction/PlayerInteractionsManager.h"
#include "character/player/HeroVehicle.h"
#include "character/player/Player.h"
#include "core/pool/PoolManager.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Scene.h"
#include "quests/VehicleEvents.h"
#include "vehicles/DummyDriver.h"
#include "vehicles/SimpleWheelController.h"
#include "vehicles/VehicleController.h"
#include "vehicles/VehicleSource.h"
#include "vehicles/VehicleSpecific.h"
#include "vehicles/VehicleStatus.h"
#include "vehicles/VehiclesColorList.h"
#include "world/TrafficDriver.h"

namespace Game::Vehicle {

namespace {

int LayerNamed(const char* name) {
    return Engine::Layers::NameToLayer(name);
}

} // namespace

// The numbers are statics shared by all vehicles, so each creation simply writes the same lookups
// again.
void DrivableVehicle::ResolveLayerNumbers() {
    terrainLayerNumber = LayerNamed("Terrain");
    // This project calls its terrain layer "Ground".
    if (terrainLayerNumber < 0) terrainLayerNumber = LayerNamed("Ground");
    chatacterLayerNumber = LayerNamed("Character");
    staticObjectLayerNumber = LayerNamed("SimpleStaticObject");
    smallDynamicLayerNumber = LayerNamed("SmallDynamic");
    complexStaticObjectLayerNumber = LayerNamed("ComplexStaticObject");
    bigDynamicLayerNumber = LayerNamed("BigDynamic");
    defaultLayerNumber = LayerNamed("Default");
    playerLayerNumber = LayerNamed("Player");
}

// A name the project lacks resolves to -1, so without the `layer >= 0` test an invalid layer of -1
// would match a failed lookup.
bool DrivableVehicle::IsCharacterLayer(int layer) {
    return layer >= 0 && (layer == chatacterLayerNumber || layer == playerLayerNumber);
}

// Terrain counts as static here; the two dynamic layers and the default layer do not.
bool DrivableVehicle::IsStaticLayer(int layer) {
    return layer >= 0 && (layer == staticObjectLayerNumber || layer == complexStaticObjectLayerNumber ||
                          layer == terrainLayerNumber);
}

DrivableVehicle::DrivableVehicle() : verySlowUpdateProc([this] { VerySlowUpdate(); }, VerySlowUpdatePeriod) {}

DrivableVehicle::~DrivableVehicle() = default;

// --- lifecycle ---------------------------------------------------------------------------------------------

void DrivableVehicle::OnCreate() {
    ResolveLayerNumbers();
    AnimateGetInOut = true;
    if (VehicleSource* source = GetComponentInChildren<VehicleSource>(true)) {
        vehicleSource = source;
        boxSource = source->SourceCollider();
        source->SetRootVehicle(this);
    }
    // Looked up once per creation; IsAbleToEnter refuses a body that carries this component
    // whatever its speed.
    isTransformer = HeroVehicle::HasComponentNamed(gameObject(), "CarTransformer");
}

void DrivableVehicle::OnEnable() {
    // StopVehicle is virtual and empty in this class, so only kinds that override it do something
    // here. Both calls repeat each time the body is enabled, not just once.
    StopVehicle();
    StartRoutine(CheckingIsOnWater());
}

void DrivableVehicle::OnDisable() {}

void DrivableVehicle::OnStart() {
    // A vehicle placed in a scene is set up as a pooled one would be when taken.
    if (initialized || GetComponentInParent<PoolManager>()) return;
    if (PoolManager::InstanceExists() && PoolManager::Instance().PrefabOf(&gameObject())) return;
    Init();
}

void DrivableVehicle::Init() {
    // Set before the controller check, so a body without a controller prefab logs its error once
    // and OnStart does not run Init again for it. That early return leaves status, centre of mass,
    // colour and water sensor untouched.
    initialized = true;
    if (!VehicleControllerPrefab) {
        Engine::Log::Error(gameObject().name() + kMissingControllerFormat, gameObject().name());
        return;
    }
    if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    ApplyCenterOfMass(VehiclePoints.CenterOfMass.get());
    m_ColorIndex = 0;
    // The distribution includes both bounds, hence Count() - 1: four colours give an index from 0
    // to 3. An empty list would make the range 0 to -1, which the distribution does not allow, so
    // the index then stays 0 and GetVehicleColor answers white.
    if (VehiclesColorList* colors = m_Colors.get(); colors && colors->Count() > 0) {
        // One generator, seeded on first use, serves all vehicles.
        static std::mt19937 random{std::random_device{}()};
        m_ColorIndex = std::uniform_int_distribution<int>(0, colors->Count() - 1)(random);
    }
    ChangeColor(m_Renderers);
    // Inside the class the member WaterSensor hides the type of the same name, which is why the
    // type is written with its namespace.
    if (!WaterSensor) WaterSensor = GetComponentInChildren<Game::WaterSensor>(true);
    if (Game::WaterSensor* sensor = WaterSensor.get()) sensor->Init();
}

void DrivableVehicle::DeInit() {
    initialized = false;
    AnimateGetInOut = true;
    if (VehicleController* c = controller.get()) {
        // Cleared before the return to the pool, so whatever runs during that return, such as the
        // before-return event from Drive, already finds the body without a controller.
        controller = nullptr;
        if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&c->gameObject());
    }
    RemoveObstacle();
    // A body taken from the pool again would otherwise start with the motion of its previous use.
    if (Engine::Rigidbody* body = MainRigidbody()) {
        body->SetVelocity(Engine::Vector3(0.f));
        body->SetAngularVelocity(Engine::Vector3(0.f));
    }
    if (Game::WaterSensor* sensor = WaterSensor.get()) sensor->Reset();
}

// --- parts -------------------------------------------------------------------------------------------------

Engine::Rigidbody* DrivableVehicle::MainRigidbody() {
    // Found on first request and kept. A failed search is not remembered, so a body without a
    // rigidbody searches again on each call and callers must handle null.
    if (!mainRigidbody) mainRigidbody = GetComponent<Engine::Rigidbody>();
    return mainRigidbody.get();
}

VehicleStatus* DrivableVehicle::GetVehicleStatus() {
    if (!vehStatus) vehStatus = GetComponentInChildren<VehicleStatus>(true);
    return vehStatus.get();
}

VehicleSource* DrivableVehicle::GetVehicleSource() {
    return vehicleSource.get();
}

Engine::Color DrivableVehicle::GetVehicleColor() const {
    const VehiclesColorList* colors = m_Colors.get();
    // The index can outlive or miss its list, so both ends are checked; index 0 with an empty list
    // gives white.
    if (!colors || m_ColorIndex < 0 || m_ColorIndex >= colors->Count()) return Engine::Color::White();
    return (*colors)[m_ColorIndex];
}

void DrivableVehicle::ChangeColor(const std::vector<Engine::Ref<Engine::Renderer>>& renderers) {
    if (!Tuning) return;
    const Engine::Color tint = GetVehicleColor();
    // The renderer's own material is this engine's per-renderer override.
    for (const auto& r : renderers)
        if (Engine::Renderer* renderer = r.get()) {
            Engine::Material& own = renderer->material();
            own.SetColor("_ColorTint", tint);
            own.color = tint;
        }
}

// Wheels and substrate collider are alternatives: exactly one of them is active after the swap. If
// either is missing nothing changes, so the body is not left without both. Drive passes false to
// get the wheels, and the end of GetOut passes true.
void DrivableVehicle::ChangeSubstrate(bool isSubstrate) {
    Engine::SceneObject* wheels = Wheels.get();
    Engine::SceneObject* substrate = VehicleSubstrateColider.get();
    if (!wheels || !substrate) return;
    wheels->SetActive(!isSubstrate);
    substrate->SetActive(isSubstrate);
}

void DrivableVehicle::ApplyCenterOfMass(const Engine::SceneObject* newCenterOfMass) {
    Engine::Rigidbody* body = MainRigidbody();
    // The point's local position is multiplied per axis by the body's scale: a point at (0, 0.5,
    // 0) on a body scaled by 2 gives (0, 1, 0). This expects the point to be a direct child of the
    // body, since localPosition is relative to the parent.
    if (body && newCenterOfMass)
        body->centerOfMass =
            Engine::Math::Scale(newCenterOfMass->transform().localPosition(), transform().localScale());
    CalculateInertiaTensor();
}

void DrivableVehicle::CalculateInertiaTensor() {
    // The physics world recomputes the inertia from the shape whenever the centre of mass changes.
}

// Projecting on the forward axis drops sideways sliding, and 3.6 turns m/s into km/h: 10 m/s
// forward gives 36, the same in reverse gives -36, and a pure side slide gives 0.
float DrivableVehicle::Speed() {
    Engine::Rigidbody* body = MainRigidbody();
    if (!body) return 0.f;
    return Engine::Math::Dot(body->velocity(), transform().forward()) * 3.6f;
}

// A vehicle without a status counts as unarmoured.
bool DrivableVehicle::DriverIsVulnerable() {
    VehicleStatus* status = GetVehicleStatus();
    return !status || !status->IsArmored;
}

// Clears the faction together with the driver, so an empty vehicle does not keep the side of
// whoever drove it.
void DrivableVehicle::ResetDriver() {
    CurrentDriver = nullptr;
    if (VehicleStatus* status = GetVehicleStatus()) status->Faction = Faction::NoneFaction;
}

float DrivableVehicle::ModelMaxHeight() const {
    const VehicleSpecific* model = VehicleSpecificPrefab.get();
    return model ? model->MaxHeight : VehicleSpecific::kDefaultMaxHeight;
}

// Returns null for an index out of range and for an empty slot alike. GetExitPosition then falls
// back to the body's position and IsDoorBlockedOffset skips its door box.
Engine::Transform* DrivableVehicle::EnterFromPosition(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= VehiclePoints.EnterFromPositions.size()) return nullptr;
    Engine::SceneObject* point = VehiclePoints.EnterFromPositions[static_cast<size_t>(index)].get();
    return point ? &point->transform() : nullptr;
}

// --- entering and leaving ----------------------------------------------------------------------------------

bool DrivableVehicle::IsAbleToEnter() {
    // This is the full velocity in m/s, unlike Speed(), so the limit of 20 is 72 km/h in any
    // direction, and exactly 20 is already too fast. A body without a rigidbody counts as standing
    // still.
    Engine::Rigidbody* body = MainRigidbody();
    const float speed = body ? Engine::Math::Magnitude(body->velocity()) : 0.f;
    return speed < MaxSpeedToEnter && !isTransformer;
}

// Compares the distances to the points one unit to the right and left of the body. A point two
// units to the right is 1 away from the first and 3 from the second, so the answer is true; a
// point on the centre line is equally far from both and gives false.
bool DrivableVehicle::PointOnTheLeft(const Engine::Vector3& point) {
    Engine::Rigidbody* body = MainRigidbody();
    const Engine::Vector3 p = body ? body->position() : transform().position();
    const Engine::Vector3 r = Engine::Math::Normalized(transform().right());
    return Engine::Math::Distance(p + r, point) < Engine::Math::Distance(p - r, point);
}

// Does nothing while a controller is attached, so a second call cannot take another one from the
// pool. A null driver is accepted and leaves the status faction as it was.
void DrivableVehicle::Drive(Player* driver) {
    if (!VehicleControllerPrefab || controller) return;
    ChangeSubstrate(false);
    // Must test the cached reference itself, because GetVehicleStatus fills it. A body whose Init
    // already looked the status up is therefore not initialised a second time.
    if (!vehStatus) {
        if (VehicleStatus* status = GetVehicleStatus()) status->Initialization(true);
    }
    if (VehicleStatus* status = GetVehicleStatus()) {
        status->SetCameraIgnoreCollision();
        if (driver) status->Faction = driver->Faction;
    }
    if (Engine::Rigidbody* body = MainRigidbody()) body->SetVelocity(Engine::Vector3(0.f));
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    VehicleController* taken = pool.GetFromPool<VehicleController>(*VehicleControllerPrefab);
    if (!taken) {
        Engine::Log::Error("the controller template has no VehicleController", gameObject().name());
        return;
    }
    // The event keeps its own reference to the model and checks it when it fires, so a model
    // destroyed meanwhile is skipped. It undoes the SetActive(false) below whenever this
    // controller goes back to the pool, from DeInit or after GetOut.
    Engine::Ref<Engine::SceneObject> simple(SimpleModel);
    pool.AddBeforeReturnEvent(&taken->gameObject(), PoolEvent(this, [simple](Engine::SceneObject&) {
        if (Engine::SceneObject* model = simple.get()) model->SetActive(true);
    }));
    // Assigned before the controller's Init, so code called from there already sees this vehicle
    // as having a controller.
    controller = taken;
    Engine::Transform& node = taken->transform();
    node.SetParent(&transform(), false);
    node.SetLocalPosition(Engine::Vector3(0.f));
    node.SetLocalRotation(Engine::Math::Identity());
    taken->Init(this);
    if (Engine::SceneObject* model = SimpleModel.get()) model->SetActive(false);
    // The player replaces traffic control, so a traffic driver found among the children goes back
    // to the pool.
    if (TrafficDriver* traffic = GetComponentInChildren<TrafficDriver>())
        pool.ReturnToPool(&traffic->gameObject());
    if (IVehicleEvents* events = IVehicleEvents::Instance()) events->GetIntoVehicleEvent(*this);
    AnimateGetInOut = true;
}

void DrivableVehicle::GetOut() {
    CurrentDriver = nullptr;
    if (VehicleController* c = controller.get()) {
        oldController = c;
        // Detached at once, while the controller may still be winding down. Drive can therefore
        // attach a new one before the callback below has run.
        controller = nullptr;
        Engine::Ref<VehicleController> old(c);
        Engine::Ref<DrivableVehicle> self(this);
        // The callback may run late, so it holds references instead of raw pointers. If the
        // vehicle is gone by then, the controller is still returned to the pool instead of being
        // left behind.
        c->DeInit([self, old] {
            if (DrivableVehicle* body = self.get())
                body->AfterControllerDeInit(old.get());
            else if (VehicleController* gone = old.get(); gone && PoolManager::InstanceExists())
                PoolManager::Instance().ReturnToPool(&gone->gameObject());
        });
    }
    if (VehicleStatus* status = GetVehicleStatus()) {
        status->RemoveCameraIgnoreCollision();
        status->Faction = Faction::NoneFaction;
    }
}

// The end of a controller's de-initialisation, which may come seconds after the player got out.
void DrivableVehicle::AfterControllerDeInit(VehicleController* old) {
    // The player got back in meanwhile: the car belongs to the new controller now.
    const bool taken = controller.get() != nullptr;
    // With a new controller attached, this swap would switch off the wheels of a car that is being
    // driven.
    if (!taken) ChangeSubstrate(true);
    if (old && PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&old->gameObject());
    // A later GetOut may have stored a newer controller here, so only the one that just finished
    // is cleared.
    if (oldController.get() == old) oldController = nullptr;
    // Getting back in before the old controller finished suppresses the get-out event for that
    // exit.
    if (!taken)
        if (IVehicleEvents* events = IVehicleEvents::Instance()) events->GetOutVehicleEvent(*this);
}

void DrivableVehicle::SetDummyDriver(Game::Vehicle::DummyDriver* driver) {
    if (!driver) return;
    DummyDriver = driver;
    CurrentDriver = driver->DriverStatus;
    if (!PoolManager::InstanceExists()) return;
    PoolManager::Instance().AddBeforeReturnEvent(
        &driver->gameObject(), PoolEvent(this, [this](Engine::SceneObject&) {
            // Runs when the dummy driver goes back to the pool. If the interactions manager names
            // this body as its last vehicle, CurrentDriver and the faction are kept, since they
            // may be the hero's by now; otherwise both are reset.
            DummyDriver = nullptr;
            PlayerInteractionsManager* m = PlayerInteractionsManager::Instance();
            if (m && m->LastDrivableVehicle.get() == &gameObject()) return;
            ResetDriver();
        }));
}

// True picks point 1, which VehiclePoints lists as the right exit. This pairs with PointOnTheLeft,
// which is true on the right side.
Engine::Vector3 DrivableVehicle::GetExitPosition(bool toLeft) {
    Engine::Transform* point = EnterFromPosition(toLeft ? 1 : 0);
    return point ? point->position() : transform().position();
}

// Tests the left side first and writes `offset` in either case: to the left when free, otherwise
// to the right, or upwards when the right is blocked too. The return value speaks of the left door
// only, so true still comes with an offset to use.
bool DrivableVehicle::IsDoorBlockedOffset(std::uint32_t blockedLayerMask, const Engine::Vector3& /*driver*/,
                                          Engine::Vector3& offset, bool horizontalCheckOnly) {
    const Engine::Transform& t = transform();
    const Engine::Vector3 up = t.up();
    const Engine::Vector3 right = t.right();
    const Engine::Vector3 origin = t.position() + up * (ModelMaxHeight() * 0.5f);
    using QTI = Engine::QueryTriggerInteraction;
    // The ray starts at half the model's height, so a model 2 high is tested 1 above its origin. A
    // left distance of 0 switches this ray off.
    bool blocked = ExitLeftMinDistance > 0.f && Engine::Physics::Raycast(origin, -right, ExitLeftMinDistance,
                                                                         blockedLayerMask, QTI::Ignore);
    if (!blocked && !horizontalCheckOnly)
        if (Engine::Transform* door = EnterFromPosition(0)) {
            // A standing person as half extents 0.2, 1 and 0.2. Lifted by 1.2, the box spans 0.2
            // to 2.2 above the door point along the body's up axis, which keeps it clear of a
            // surface level with that point.
            const Engine::Vector3 half(AverageHumanRadius, AverageHumanHeight * 0.5f, AverageHumanRadius);
            // One slot is enough, because only whether something was found matters.
            Engine::Collider* found[1] = {nullptr};
            blocked = Engine::Physics::OverlapBoxNonAlloc(door->position() + up * DoorBoxLift, half, found, 1,
                                                          t.rotation(), blockedLayerMask, QTI::Ignore) > 0;
        }
    if (!blocked) {
        offset = -right * ExitLeftMinDistance;
        return false;
    }
    const bool rightBlocked =
        ExitRightMinDistance > 0.f &&
        Engine::Physics::Raycast(origin, right, ExitRightMinDistance, blockedLayerMask, QTI::Ignore);
    // The upward way out uses the world's up, not the body's, so it still leads upwards for a
    // vehicle lying on its side.
    offset = rightBlocked ? Engine::Math::Up * ExitUpMinDistance : right * ExitRightMinDistance;
    return true;
}

// Only one obstacle is held at a time; false means one was there already and nothing changed.
bool DrivableVehicle::AddObstacle() {
    if (obstacle) return false;
    auto* o = gameObject().AddComponent<Engine::NavMeshObstacle>();
    o->shape = Engine::NavMeshObstacleShape::Box;
    if (Engine::BoxCollider* box = boxSource.get()) {
        // The source box in this body's frame.
        const Engine::Transform& b = box->transform();
        // The centre goes through world space because the box may sit on a child with its own
        // position and rotation. The size is multiplied by that child's own scale only: 2 at scale
        // 1.5 becomes 3.
        o->center = transform().InverseTransformPoint(b.TransformPoint(box->center));
        o->size = Engine::Math::Scale(box->size, b.localScale());
    }
    o->carving = true;
    o->carveOnlyStationary = false;
    obstacle = o;
    return true;
}

// Does nothing when no obstacle is held. The reference is cleared so that AddObstacle can add one
// again.
void DrivableVehicle::RemoveObstacle() {
    if (Engine::NavMeshObstacle* o = obstacle.get()) o->scene().Destroy(o);
    obstacle = nullptr;
}

} // namespace Game::Vehicle

namespace Game::Vehicle {

// --- the hero's side -----------------------------------------------------------------------------------------

bool DrivableVehicle::ThrowOffRider(HitEntity* disturber, const Engine::Vector3& direction) {
    // Uses only the stored reference; unlike PutDummyDriverOut it does not search the children for
    // a driver.
    Game::Vehicle::DummyDriver* rider = DummyDriver.get();
    if (!rider || !rider->HaveDriver()) return false;
    rider->DropRagdoll(disturber, direction, false, false, 0.f);
    return true;
}

void DrivableVehicle::ResetWheelColliders() {
    for (SimpleWheelController* wheel : gameObject().GetComponentsInChildren<SimpleWheelController>(true))
        wheel->ResetWheelCollider();
}

Engine::Transform* DrivableVehicle::JumpOutPoint() const {
    Engine::SceneObject* point = VehiclePoints.JumpOutPosition.get();
    return point ? &point->transform() : nullptr;
}

// No sensor counts as dry. This is separate from the DeepInWater flag.
bool DrivableVehicle::IsInWater() const {
    const Game::WaterSensor* sensor = WaterSensor.get();
    return sensor && sensor->InWater();
}

void DrivableVehicle::ControllerStopVehicle(bool inMoment) {
    if (VehicleController* c = controller.get()) c->StopVehicle(inMoment);
}

// Without a controller the answer is false, whereas the interface's default is true.
bool DrivableVehicle::ControllerEnabledToExit() {
    VehicleController* c = controller.get();
    return c && c->EnabledToExit();
}

void DrivableVehicle::ControllerAnimate() {
    if (VehicleController* c = controller.get()) c->Animate(this);
}

// Reads the model data of the attached controller, not VehicleSpecificPrefab, so it returns null
// whenever nobody has a controller here.
Engine::Transform* DrivableVehicle::DriverSkeletonRoot() const {
    const VehicleController* c = controller.get();
    const VehicleSpecific* model = c ? c->VehicleSpecific.get() : nullptr;
    Engine::SceneObject* skeleton = model ? model->PlayerSkeleton() : nullptr;
    if (!skeleton) return nullptr;
    // A skeleton without its own "metarig" node has its bones right below it.
    Engine::Transform* root = skeleton->transform().Find("metarig");
    return root ? root : &skeleton->transform();
}

bool DrivableVehicle::ModelHasRadio() const {
    const VehicleSpecific* model = VehicleSpecificPrefab.get();
    return model && model->HasRadio;
}

// Looks the enum value up in its name table; a body without model data is looked up as None, and a
// value absent from the table gives an empty string.
std::string DrivableVehicle::ModelName() const {
    const VehicleSpecific* model = VehicleSpecificPrefab.get();
    const VehicleList name = model ? model->Name : VehicleList::None;
    for (const auto& [value, text] : Engine::EnumNames<VehicleList>::table)
        if (value == name) return text;
    return {};
}

Engine::Vector3 DrivableVehicle::PlayerDriverSeatPosition() const {
    const VehicleSpecific* model = VehicleSpecificPrefab.get();
    return model ? model->PlayerDriverStatusPosition : Engine::Vector3(0.f);
}

Engine::Vector3 DrivableVehicle::PlayerDriverSeatRotation() const {
    const VehicleSpecific* model = VehicleSpecificPrefab.get();
    return model ? model->PlayerDriverStatusRotation : Engine::Vector3(0.f);
}

// Falls back to searching the children, so a driver not registered through SetDummyDriver is found
// as well.
bool DrivableVehicle::HasDummyDriver() const {
    return DummyDriver.get() != nullptr || GetComponentInChildren<Game::Vehicle::DummyDriver>(true) != nullptr;
}

bool DrivableVehicle::HasLiveDummyDriver() const {
    const Game::Vehicle::DummyDriver* dummy = DummyDriver.get();
    if (!dummy) dummy = GetComponentInChildren<Game::Vehicle::DummyDriver>(true);
    // Both tests are needed: the component can be present with its driver dead or with nobody on
    // it.
    return dummy && !dummy->DriverDead && dummy->HaveDriver();
}

void DrivableVehicle::PutDummyDriverOut(bool force, HitEntity* disturber, bool isReplaceOnRagdoll) {
    Game::Vehicle::DummyDriver* dummy = DummyDriver.get();
    if (!dummy) dummy = GetComponentInChildren<Game::Vehicle::DummyDriver>(true);
    if (dummy) dummy->InitOutOfVehicle(force, disturber, isReplaceOnRagdoll);
}

} // namespace Game::Vehicle
