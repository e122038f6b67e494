#pragma once
// The grid of world sectors around the viewer (the main camera). When the viewer changes sector,
// listeners learn which sectors became active and which inactive; fast viewers also get the
// neighbourhood ahead of them activated early.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/sectors/SectorGrid.h"
#include "core/timing/SlowUpdateProc.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"
#include "engine/scene/Transform.h"

namespace Game {

using SectorStatusChange = std::function<void(const std::vector<int>& sectors)>;

class SectorManager : public Engine::Component {
    VANTAGE_COMPONENT("SectorManager")
public:
    static constexpr float VelocityEpsilon = 0.1f;
    static constexpr float ExtraSectorsAtVelocity = 15.f;
    static constexpr float FirstUpdateTime = 1.f;
    static constexpr float LookAheadAxisThreshold = 0.3f;

    float SectorUpdateTime = 2.f;
    float SectorUpdateTimeSpeedFactor = 0.2f;
    float SectorSize = 100.f;
    int SectorLineCount = 10;
    bool IsDebug = false;

    ~SectorManager() override;

    // Throws NotInitializedError when no manager exists.
    static SectorManager& Instance();
    static bool InstanceExists() { return instance_ != nullptr; }

    SectorGrid Grid() const;
    int GetSector(const Engine::Vector3& position) const { return Grid().GetSector(position); }
    int SectorByCoords(int x, int z) const { return Grid().SectorByCoords(x, z); }
    void GetSectorCoords(int sector, int& x, int& z) const { Grid().GetSectorCoords(sector, x, z); }
    Engine::Vector3 GetSectorCenter(int sector) const { return Grid().GetSectorCenter(sector); }
    Engine::Vector3 StartPoint() const { return Grid().StartPoint(); }
    Engine::Vector3 EndPoint() const { return Grid().EndPoint(); }
    float DistanceInSectors(int sector1, int sector2) const {
        return Grid().DistanceInSectors(sector1, sector2);
    }
    float SectorCount() const { return static_cast<float>(SectorLineCount * SectorLineCount); }
    std::vector<int> GetAroundSectors(int centerSector) const;

    bool IsInActiveSector(const Engine::Vector3& position) const;
    std::vector<int> GetAllActiveSectors() const;
    // Appends without clearing.
    void GetAllActiveSectorsNonAlloc(std::vector<int>& listToFil) const;

    // A listener with an owner is dropped once the owner is destroyed.
    void AddOnActivateListener(SectorStatusChange onChange, const Engine::Object* owner = nullptr);
    void AddOnDeactivateListener(SectorStatusChange onChange, const Engine::Object* owner = nullptr);

    Engine::Vector3 DynamicWorldCenter();
    float DynamicSectorSize() const { return IsExtraSectors() ? SectorSize * 2.f : SectorSize; }
    bool IsExtraSectors() const {
        return Engine::Math::Magnitude(dynamicCenterVelocity) > ExtraSectorsAtVelocity;
    }

    int ViewerSector() const { return viewerSector; }
    const std::vector<int>& ActiveSectors() const { return activeSectors; }
    const Engine::Vector3& DynamicCenterVelocity() const { return dynamicCenterVelocity; }
    const SlowUpdateProc* UpdateProc() const { return sectorUpdateProc ? &*sectorUpdateProc : nullptr; }
    const std::vector<int>& DebugActiveSectors() const { return debugActiveSectors; }
    const std::vector<int>& DebugDeactiveSectors() const { return debugDeactiveSectors; }

    void SectorStatusUpdate();

    void OnCreate() override;
    void OnPhysicsStep() override;
    // With IsDebug and the engine's debug drawing on: the grid, the last changes and the active sectors.
    void OnAfterFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("SectorUpdateTime", &SectorManager::SectorUpdateTime);
        t.Field("SectorUpdateTimeSpeedFactor", &SectorManager::SectorUpdateTimeSpeedFactor);
        t.Field("SectorSize", &SectorManager::SectorSize);
        t.Field("SectorLineCount", &SectorManager::SectorLineCount);
        t.Field("IsDebug", &SectorManager::IsDebug);
    }

private:
    static bool Contains(const std::vector<int>& list, int value);
    Engine::Transform* Viewer();

    static SectorManager* instance_;

    Engine::Event<const std::vector<int>&> activateSectors;
    Engine::Event<const std::vector<int>&> deactivateSectors;
    std::optional<SlowUpdateProc> sectorUpdateProc;
    Engine::Ref<Engine::SceneObject> dynamicWorldCenter;
    int viewerSector = -1;
    std::vector<int> activeSectors;
    std::vector<int> debugActiveSectors;
    std::vector<int> debugDeactiveSectors;
    Engine::Vector3 dynamicCenterVelocity{0.f};
    Engine::Vector3 dynamicWorldCenterOld{0.f};

    // Reused by every check so a sector change does not allocate once they have grown.
    std::vector<int> newSet_;
    std::vector<int> lookAhead_;
    std::vector<int> toActivate_;
    std::vector<int> toDeactivate_;
};

} // namespace Game
