/*
 * Counts Delay from OnStart and then queues the text once through the log manager.
 */
#include "ui/log/InGameLogSender.h"

#include "engine/time/Clock.h"
#include "ui/log/InGameLogManager.h"

namespace Game::GlobalComponent {

void InGameLogSender::OnStart() {
    startTime_ = Engine::Time::time();
}

void InGameLogSender::OnFrame() {
    if (sent_ || Engine::Time::time() - startTime_ < Delay) return;
    // Set before the call, so if Instance() throws, later frames do not try again.
    sent_ = true;
    InGameLogManager::Instance().RegisterNewMessage(Type, Text);
}

} // namespace Game::GlobalComponent
