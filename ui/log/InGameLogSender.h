#pragma once
// Sends one authored line to the HUD message log a set time after it starts: scene-authored notices
// and the check scenes that show the log at work.
#include <string>

#include "engine/scene/ComponentType.h"
#include "ui/log/MessageType.h"

namespace Game::GlobalComponent {

class InGameLogSender : public Engine::Component {
    VANTAGE_COMPONENT("InGameLogSender")
public:
    MessageType Type = MessageType::Item;
    std::string Text;
    float Delay = 0.f; // seconds of game time after the start

    template <class B> static void Describe(B& t) {
        t.Field("Type", &InGameLogSender::Type);
        t.Field("Text", &InGameLogSender::Text);
        t.Field("Delay", &InGameLogSender::Delay);
    }

    bool Sent() const { return sent_; }

    void OnStart() override;
    void OnFrame() override;

private:
    double startTime_ = 0.0;
    bool sent_ = false;
};

} // namespace Game::GlobalComponent
