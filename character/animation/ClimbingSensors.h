#pragma once
// The chest and feet rays that tell a climbable wall in front of the hero. A short gap between wall
// panels is bridged by a few grace answers; after a jump off the wall the rays rest for a moment.
#include <cstdint>

#include "engine/scene/Component.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Routine.h"

namespace Game {

class ClimbingSensors : public Engine::Component {
    VANTAGE_COMPONENT("ClimbingSensors")
public:
    // An answer older than this is not carried over into a gap.
    static constexpr float kStaleAnswer = 0.5f;

    float RaycastLength = 1.f;
    bool DrawDebug = false;
    Engine::Ref<Engine::SceneObject> TopPoint;
    Engine::Ref<Engine::SceneObject> BottomPoint;
    Engine::Ref<Engine::SceneObject> playerTransform;
    uint32_t HookLayerMask = 0;
    bool prevHasWall = false;
    int timer = 0;
    int maxNoWallTick = 10;
    bool disabled = false;
    float disableTime = 1.f;
    float lastCheckTime = 0.f;

    void CheckWall(bool& hasWall, bool& shouldClimbToTop);
    // Both rays see nothing for disableTime seconds.
    void DisableSensorsForJumpOffTheWall();
    void EnableSensors() { disabled = false; }

    template <class B> static void Describe(B& t) {
        t.Field("RaycastLength", &ClimbingSensors::RaycastLength);
        t.Field("DrawDebug", &ClimbingSensors::DrawDebug);
        t.Field("TopPoint", &ClimbingSensors::TopPoint);
        t.Field("BottomPoint", &ClimbingSensors::BottomPoint);
        t.Field("playerTransform", &ClimbingSensors::playerTransform);
        t.Field("HookLayerMask", &ClimbingSensors::HookLayerMask);
        t.Field("maxNoWallTick", &ClimbingSensors::maxNoWallTick);
        t.Field("disableTime", &ClimbingSensors::disableTime);
        t.Operation("EnableSensors", &ClimbingSensors::EnableSensors);
    }

private:
    Engine::Routine EnableAfter(float seconds);
    bool Ray(const Engine::Ref<Engine::SceneObject>& from) const;
    Engine::RoutineHandle enabling;
};

} // namespace Game
