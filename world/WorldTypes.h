#pragma once
// Registers the world's component and value types.
namespace Game {
void RegisterWorldTypes();
}
