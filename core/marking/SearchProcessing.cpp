/*
 * Starts the attached search once and drives it on a timer; stepping and destruction do nothing
 * before a successful Init.
 */
#include "core/marking/SearchProcessing.h"

namespace Game {

void SearchProcessing::Init() {
    if (!process || isInit) return;
    isInit = true;
    process->Initialize();
    updateProcess.emplace([this] { process->Processing(); }, UpdateInterval);
}

void SearchProcessing::OnPhysicsStep() {
    if (isInit) updateProcess->ProceedOnFixedUpdate();
}

void SearchProcessing::OnDestroy() {
    if (isInit) process->Release();
}

} // namespace Game
