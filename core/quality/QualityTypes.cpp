/*
 * Hands the quality component classes to the engine's type registry in one call. A new component
 * here needs its own Register line before scene data can name it.
 */
#include "core/quality/QualityTypes.h"

#include "core/quality/QualityButton.h"
#include "core/quality/QualityManager.h"
#include "core/quality/QualitySlider.h"
#include "core/quality/WaitingPanelController.h"
#include "engine/scene/ComponentType.h"

namespace Game {

void RegisterQualityTypes() {
    Engine::ComponentType::Register<QualityManager>();
    Engine::ComponentType::Register<QualityButton>();
    Engine::ComponentType::Register<QualitySlider>();
    Engine::ComponentType::Register<WaitingPanelController>();
}

} // namespace Game
