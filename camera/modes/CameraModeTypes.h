#pragma once

namespace Game {

// Makes the camera modes and the collision services known to scene data by name.
void RegisterCameraModeTypes();

} // namespace Game
