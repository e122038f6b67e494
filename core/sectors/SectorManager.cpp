/*
 * Tracks which sectors around the viewer are active and tells listeners when that set changes.
 * Physics steps drive a slow timer that calls SectorStatusUpdate, which measures the viewer's
 * speed, picks the next check time and compares the new neighbourhood with the old one. The lists
 * raised to listeners hold only the differences, so a listener must read the current set once
 * itself when it joins. OnCreate fills that first set without raising anything.
 */
#include "core/sectors/SectorManager.h"

#include <algorithm>
#include <cmath>

#include "core/NotInitializedError.h"
#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/scene/SceneObject.h"

namespace Game {

SectorManager* SectorManager::instance_ = nullptr;

// Clears the shared pointer only when it is this object, so destroying a duplicate leaves the
// working manager registered.
SectorManager::~SectorManager() {
    if (instance_ == this) instance_ = nullptr;
}

SectorManager& SectorManager::Instance() {
    if (!instance_) throw NotInitializedError("SectorManager");
    return *instance_;
}

// Built afresh on each call, so moving the object or changing the size fields takes effect at
// once. Sector numbers already stored are not converted, and they decode differently if the line
// count changes.
SectorGrid SectorManager::Grid() const {
    return SectorGrid(transform().position(), SectorSize, SectorLineCount);
}

std::vector<int> SectorManager::GetAroundSectors(int centerSector) const {
    std::vector<int> out;
    Grid().AroundSectors(centerSector, out);
    return out;
}

bool SectorManager::Contains(const std::vector<int>& list, int value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Off the grid the sector is -1, so such a position counts as active exactly while the viewer is
// off the grid too.
bool SectorManager::IsInActiveSector(const Engine::Vector3& position) const {
    int sector = GetSector(position);
    return sector == viewerSector || Contains(activeSectors, sector);
}

std::vector<int> SectorManager::GetAllActiveSectors() const {
    std::vector<int> out;
    GetAllActiveSectorsNonAlloc(out);
    return out;
}

// The neighbourhood already contains the viewer's sector, so on the grid that sector appears twice
// in the result. Callers should test membership rather than count entries.
void SectorManager::GetAllActiveSectorsNonAlloc(std::vector<int>& listToFil) const {
    listToFil.insert(listToFil.end(), activeSectors.begin(), activeSectors.end());
    listToFil.push_back(viewerSector);
}

void SectorManager::AddOnActivateListener(SectorStatusChange onChange, const Engine::Object* owner) {
    activateSectors.Add(std::move(onChange), owner);
}

void SectorManager::AddOnDeactivateListener(SectorStatusChange onChange, const Engine::Object* owner) {
    deactivateSectors.Add(std::move(onChange), owner);
}

// Returns the remembered viewer, or adopts the main camera when there is none.
Engine::Transform* SectorManager::Viewer() {
    if (Engine::SceneObject* o = dynamicWorldCenter.get()) return &o->transform();
    Engine::Camera* camera = Engine::Camera::main();
    if (!camera) return nullptr;
    dynamicWorldCenter = &camera->gameObject();
    // Restarting the old position at the new camera keeps a change of camera from being measured
    // as a huge jump in velocity.
    dynamicWorldCenterOld = camera->transform().position();
    return &camera->transform();
}

Engine::Vector3 SectorManager::DynamicWorldCenter() {
    Engine::Transform* viewer = Viewer();
    // Without any camera the last known position stands in.
    return viewer ? viewer->position() : dynamicWorldCenterOld;
}

void SectorManager::SectorStatusUpdate() {
    // Must come before the velocity is computed, because finding a new viewer also resets
    // dynamicWorldCenterOld.
    Engine::Vector3 position = DynamicWorldCenter();
    float interval = sectorUpdateProc ? sectorUpdateProc->DeltaTime() : 0.f;
    Engine::Vector3 v(0.f);
    if (interval > 0.f) v = (position - dynamicWorldCenterOld) / interval;
    // Climbing or falling does not count as speed, since sectors only divide the ground plane.
    v.y = 0.f;
    float speed = Engine::Math::Magnitude(v);
    // Below the threshold the viewer counts as standing still, so tiny movements do not shorten
    // the check interval.
    if (speed < VelocityEpsilon) {
        v = Engine::Vector3(0.f);
        speed = 0.f;
    }
    dynamicCenterVelocity = v;
    // Faster viewers are checked more often. With the default fields a still viewer is checked
    // every 2 s, and one moving at 20 units per second every 2 / (20 * 0.2 + 1) = 0.4 s.
    if (sectorUpdateProc)
        sectorUpdateProc->SetUpdateTime(SectorUpdateTime / (speed * SectorUpdateTimeSpeedFactor + 1.f));

    SectorGrid grid = Grid();
    int current = grid.GetSector(position);
    // Everything below, look-ahead included, runs only when the sector changes; speeding up inside
    // one sector activates nothing until the border is crossed. Leaving the grid gives -1 and an
    // empty new set, so all active sectors are deactivated.
    if (current != viewerSector) {
        grid.AroundSectors(current, newSet_);
        if (speed > ExtraSectorsAtVelocity) {
            Engine::Vector3 d = v / speed;
            int x = 0, z = 0;
            grid.GetSectorCoords(current, x, z);
            // Each axis moves at most one sector. Velocity (12, 0, 16) has direction (0.6, 0.8),
            // so both axes pass 0.3 and sector 44 on 10 lines looks ahead to 55, adding 46, 56,
            // 64, 65 and 66. A direction closer to one axis steps along that axis alone.
            if (std::abs(d.x) > LookAheadAxisThreshold) x += d.x > 0.f ? 1 : -1;
            if (std::abs(d.z) > LookAheadAxisThreshold) z += d.z > 0.f ? 1 : -1;
            // Off the grid (or from outside it) the look-ahead adds nothing.
            int ahead = current >= 0 ? grid.SectorByCoords(x, z) : -1;
            grid.AroundSectors(ahead, lookAhead_);
            for (int s : lookAhead_)
                if (!Contains(newSet_, s)) newSet_.push_back(s);
        }
        toDeactivate_.clear();
        for (int s : activeSectors)
            if (!Contains(newSet_, s)) toDeactivate_.push_back(s);
        toActivate_.clear();
        for (int s : newSet_)
            if (!Contains(activeSectors, s)) toActivate_.push_back(s);

        // Listeners still see the old state while they run.
        if (activateSectors.Count() > 0) activateSectors.Raise(toActivate_);
        if (deactivateSectors.Count() > 0) deactivateSectors.Raise(toDeactivate_);
        // Swapping keeps both buffers allocated; the old list left in newSet_ is cleared by
        // AroundSectors at the next sector change.
        activeSectors.swap(newSet_);
        viewerSector = current;
    }
    dynamicWorldCenterOld = position;
}

void SectorManager::OnCreate() {
    // A second manager stops here and never gets a timer, so its physics steps do nothing.
    if (instance_) return;
    instance_ = this;
    sectorUpdateProc.emplace([this] { SectorStatusUpdate(); }, FirstUpdateTime);
    // The starting position is also stored as the old one, so the first timed check measures
    // movement from here and not from the origin.
    Engine::Vector3 position = DynamicWorldCenter();
    dynamicWorldCenterOld = position;
    viewerSector = GetSector(position);
    Grid().AroundSectors(viewerSector, activeSectors);
    // Read once here: switching IsDebug on later draws the grid and the active sectors, but the
    // lists of last changes stay empty.
    if (IsDebug) {
        AddOnActivateListener([this](const std::vector<int>& s) { debugActiveSectors = s; }, this);
        AddOnDeactivateListener([this](const std::vector<int>& s) { debugDeactiveSectors = s; }, this);
    }
}

void SectorManager::OnPhysicsStep() {
    if (sectorUpdateProc) sectorUpdateProc->ProceedOnFixedUpdate();
}

void SectorManager::OnAfterFrame() {
    if (!IsDebug) return;
    Engine::DebugDraw& debug = Engine::DebugDraw::Of(scene());
    if (!debug.active()) return;
    const SectorGrid grid = Grid();
    const Engine::Vector3 start = grid.StartPoint();
    const float extent = SectorSize * static_cast<float>(SectorLineCount);
    const Engine::Color green{0.f, 1.f, 0.f, 1.f};
    // Runs to SectorLineCount inclusive because 10 sectors in a row have 11 borders.
    for (int i = 0; i <= SectorLineCount; ++i) {
        const float at = static_cast<float>(i) * SectorSize;
        debug.Line(start + Engine::Vector3(at, 0.f, 0.f), start + Engine::Vector3(at, 0.f, extent), green);
        debug.Line(start + Engine::Vector3(0.f, 0.f, at), start + Engine::Vector3(extent, 0.f, at), green);
    }
    // Slightly smaller than a sector, so boxes of neighbouring sectors do not share edges. Green
    // marks the last activated, red the last deactivated, and flat magenta boxes the current set.
    const float side = SectorSize * 0.95f;
    const Engine::Quaternion none(1.f, 0.f, 0.f, 0.f);
    for (int s : debugActiveSectors)
        debug.WireBox(grid.GetSectorCenter(s), Engine::Vector3(side), none,
                      Engine::Color(0.f, 1.f, 0.f, 0.3f));
    for (int s : debugDeactiveSectors)
        debug.WireBox(grid.GetSectorCenter(s), Engine::Vector3(side), none,
                      Engine::Color(1.f, 0.f, 0.f, 0.3f));
    for (int s : activeSectors)
        debug.WireBox(grid.GetSectorCenter(s), Engine::Vector3(side, side * 0.05f, side), none,
                      Engine::Color(1.f, 0.f, 1.f, 0.4f));
}

void SectorManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game
