/*
 * Calls each engine module's registration function in turn, so that scene data can name their
 * component types; a module's types stay unknown by name until its call has run.
 */
#include "engine/runtime/EngineTypes.h"

#include "engine/animation/AnimationTypes.h"
#include "engine/audio/AudioTypes.h"
#include "engine/input/InputTypes.h"
#include "engine/navigation/NavigationTypes.h"
#include "engine/physics/PhysicsTypes.h"
#include "engine/render/RenderTypes.h"
#include "engine/ui/UiTypes.h"

namespace Engine {

void RegisterEngineTypes() {
    RegisterPhysicsTypes();
    RegisterNavigationTypes();
    RegisterAnimationTypes();
    RegisterInputTypes();
    RegisterAudioTypes();
    RegisterRenderTypes();
    RegisterUiTypes();
}

} // namespace Engine
