#pragma once

namespace Engine {
// Input has no components today; kept so the runtime registers every module the same way.
void RegisterInputTypes();
} // namespace Engine
