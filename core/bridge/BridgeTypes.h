#pragma once

namespace Game {

// Registers the publisher bridge and its reward receiver so scene data can name them.
void RegisterBridgeTypes();

} // namespace Game
