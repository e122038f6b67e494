#pragma once
// Keeps a cloak's cloth switched off for a few frames after the cloak is enabled, so it settles on
// the model before it simulates.
#include "character/player/Cloth.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game {

class CloakResetter : public Engine::Component {
    VANTAGE_COMPONENT("CloakResetter")
public:
    static constexpr const char* kResetLine = "Cloak reseted";

    bool DebugLog = false;
    // The cloth on this object when not authored.
    Engine::Ref<Game::Cloth> cloak;
    int Frames = 1;

    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    bool Reseted() const { return reseted; }

    template <class B> static void Describe(B& t) {
        t.Field("DebugLog", &CloakResetter::DebugLog);
        t.Field("cloak", &CloakResetter::cloak);
        t.Field("Frames", &CloakResetter::Frames);
    }

private:
    int framesToWait = 0;
    bool reseted = false;
};

} // namespace Game
