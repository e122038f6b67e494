#pragma once

namespace Game {

// The input-driven AI and dummy controllers scenes may carry.
void RegisterCharacterControllerTypes();

} // namespace Game
