#pragma once

namespace Game {

// Makes the camera framework's components (configurations, input) known to scene data by name.
void RegisterCameraConfigTypes();

} // namespace Game
