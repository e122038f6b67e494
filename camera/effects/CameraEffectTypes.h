#pragma once

namespace Game {

// Registers the camera effects and the underwater view so scene data can author them.
void RegisterCameraEffectTypes();

} // namespace Game
