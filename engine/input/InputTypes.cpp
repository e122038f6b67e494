#include "engine/input/InputTypes.h"

namespace Engine {
void RegisterInputTypes() {}
} // namespace Engine
