#pragma once
// Global switches of the game scene.
#include "engine/scene/Component.h"

namespace Game {

class GameManager : public Engine::Component {
    VANTAGE_COMPONENT("GameManager")
public:
    // Diagnostic log lines of many components are written only while this is set; nothing sets it.
    static inline bool ShowDebugs = false;

    bool IsTransformersGame = false;

    ~GameManager() override;

    // The stored manager, or the scene's one found on first use; none when the scene has none.
    static GameManager* Instance();

    void OnCreate() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("IsTransformersGame", &GameManager::IsTransformersGame);
    }

private:
    static GameManager* instance_;
};

} // namespace Game
