#pragma once

namespace Game {

// The quest components, for scene data.
void RegisterQuestTypes();

} // namespace Game
