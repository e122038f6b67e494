#pragma once
// The player's graphics quality: engine preset, camera far clip, shader detail limit, fog and traffic
// density, kept in the save profile and applied again whenever a scene holding the manager starts.
#include <cstdint>

#include "core/quality/QualityLvls.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Event.h"

namespace Game {

class QualityManager : public Engine::Component {
    VANTAGE_COMPONENT("QualityManager")
public:
    static constexpr int LowQualityLevelIndex = 6;
    static constexpr int MidQualityLevelIndex = 7;
    static constexpr int HighQualityLevelIndex = 8;
    static constexpr int UltraQualityLevelIndex = 9;
    static constexpr int LowQualityClipPlane = 100;
    static constexpr int MidQualityClipPlane = 250;
    static constexpr int HighQualityClipPlane = 450;
    static constexpr int UltraQualityClipPlane = 650;
    static constexpr int MinFarClipPlane = 150;
    static constexpr int MaxFarClipPlane = 650;
    static constexpr int MinCountVehicles = 3;
    static constexpr int MaxCountVehicles = 10;
    static constexpr int MinCountPedestrians = 3;
    static constexpr int MaxCountPedestrians = 10;
    // Traffic maxima of the Low level, whatever the stored counts.
    static constexpr int LowQualityTrafficCount = 6;

    static constexpr const char* QualityLevelKey = "QualityLevel";
    static constexpr const char* FarClipPlaneKey = "FarClipPlane";
    static constexpr const char* CountVehiclesKey = "MaxCountVehicles";
    static constexpr const char* CountPedestriansKey = "MaxCountPedestrians";

    using UpdateQuality = Engine::Event<>;
    // Raised after every SetQuality; the settings widgets listen.
    static inline UpdateQuality updateQuality;
    static inline int32_t m_ShaderLod = 900;

    ~QualityManager() override;

    // Throws NotInitializedError when no manager is registered.
    static QualityManager& Instance();
    static bool HasInstance() { return instance_ != nullptr; }

    static QualityLvls QualityLvl();
    static void ChangeQuality(QualityLvls lvl, bool setNow);
    static void ChangeQuality(int level, bool setNow);
    static void SetQuality(int level, int farClip, bool change);
    // The far clip a level brings with it (any level but mid, high and ultra counts as low).
    static int FarClipPlaneOf(int level);
    static void ChangeTrafficDensity(int qualityLevel);
    static void SetCountPedestrians(int value);
    static void SetCountVehicles(int value);
    static void ChangeFog(bool disable);
    static void ApplyShaderLOD();
    // Needs a camera manager; throws NotInitializedError("CameraManager") without one.
    void ChangeCameraCliping(float farClip);

    static int QualityLevel();
    static void SetQualityLevel(int value);
    static int FarClipPlane();
    static void SetFarClipPlane(int value);
    static int CountVehicles();
    static void SetCountVehiclesStored(int value);
    static int CountPedestrians();
    static void SetCountPedestriansStored(int value);

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Operation("ChangeCameraCliping", &QualityManager::ChangeCameraCliping);
        t.Operation("ChangeQuality", &QualityManager::ChangeQualityNow);
    }

private:
    // For buttons bound by name: the level's preset index, applied at once.
    void ChangeQualityNow(int level) { ChangeQuality(level, true); }

    static inline QualityManager* instance_ = nullptr;
};

} // namespace Game
