#pragma once
// The HUD message log: lines sent from anywhere are queued, shown one at a time and no faster than one per
// StartedShowTime, at most MaxMessageCount - 1 stay on screen, and each leaves after MessageLifeTime of
// game time. Line objects are pooled copies of TextSample.
#include <deque>
#include <string>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/log/MessageType.h"

namespace Game::GlobalComponent {

class InGameLogManager : public Engine::Component {
    VANTAGE_COMPONENT("InGameLogManager")
public:
    static constexpr const char* kUnexpectedLogic = "InGameLogManager: Unexpected logic, skipping message: ";

    Engine::Ref<Engine::Text> TextSample;
    Engine::Ref<Engine::SceneObject> InGameLogPanel;
    Engine::Ref<Engine::RectTransform> StartTextPosition;
    int MaxMessageCount = 4;
    float StartedShowTime = 0.f;
    float MessageLifeTime = 0.f;

    ~InGameLogManager() override;

    // Throws NotInitializedError ("InGameLogManager is not initialized") when no manager exists.
    static InGameLogManager& Instance();
    static bool InstanceExists() { return instance_ != nullptr; }

    // Queues a line: the kind's pattern in the current language with {0} replaced by the text.
    void RegisterNewMessage(MessageType messageType, const std::string& specificString);
    // A queued line would be shown at the next frame.
    bool LogFree() const;
    // The line leaves after `delay` seconds of game time; nothing for a line not on screen.
    void RemoveMessageFromLog(Engine::Text* message, float delay);
    // Off the screen and back to the pool now.
    void RemoveMessageImmediate(Engine::Text* message);

    const std::deque<Engine::Ref<Engine::Text>>& QueuedMessages() const { return messageStack; }
    const std::vector<Engine::Ref<Engine::Text>>& ShowedMessages() const { return showedMessage; }
    double LastMessageShowedTime() const { return lastMessageShowedTime; }

    void OnCreate() override;
    void OnFrame() override;
    void OnDestroy() override;

    template <class B> static void Describe(B& t) {
        t.Field("TextSample", &InGameLogManager::TextSample);
        t.Field("InGameLogPanel", &InGameLogManager::InGameLogPanel);
        t.Field("StartTextPosition", &InGameLogManager::StartTextPosition);
        t.Field("MaxMessageCount", &InGameLogManager::MaxMessageCount);
        t.Field("StartedShowTime", &InGameLogManager::StartedShowTime);
        t.Field("MessageLifeTime", &InGameLogManager::MessageLifeTime);
    }

private:
    struct PendingRemoval {
        Engine::Ref<Engine::Text> line;
        double due = 0.0;
    };

    void ShowNext(double now);
    std::vector<PendingRemoval>::iterator FindPending(const Engine::Text* line);
    void DropGone();

    static InGameLogManager* instance_;

    double lastMessageShowedTime = 0.0;
    std::vector<PendingRemoval> pendingRemovals;
    std::deque<Engine::Ref<Engine::Text>> messageStack;
    std::vector<Engine::Ref<Engine::Text>> showedMessage;
    bool reportedNoSample_ = false;
};

} // namespace Game::GlobalComponent
