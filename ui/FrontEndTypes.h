#pragma once

namespace Game {

// Registers the front end's component types (menus, scene flow, localisation, the HUD message log) so scene data can name them.
void RegisterFrontEndTypes();

} // namespace Game
