/*
 * Registers the marker manager, the basic and the labelled marker views and the marking search
 * with the engine's component registry in a single call.
 */
#include "ui/marks/MarkTypes.h"

#include "core/marking/SearchProcessing.h"
#include "engine/scene/ComponentType.h"
#include "ui/marks/UIMarkManager.h"
#include "ui/marks/UIMarkView.h"
#include "ui/marks/UIMarkViewBase.h"

namespace Game {

void RegisterMarkTypes() {
    Engine::ComponentType::Register<GlobalComponent::UIMarkManager>();
    Engine::ComponentType::Register<GlobalComponent::UIMarkViewBase>();
    Engine::ComponentType::Register<GlobalComponent::UIMarkView>();
    Engine::ComponentType::Register<SearchProcessing>();
}

} // namespace Game
