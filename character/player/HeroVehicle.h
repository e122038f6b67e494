#pragma once
// The hero's seat as the interactions manager tells it: whether he sits in a vehicle, which one, and
// getting him out at once. Each answer reads as "not in a vehicle" while the manager cannot tell.
#include <string_view>

namespace Engine {
class SceneObject;
}

namespace Game::HeroVehicle {

bool InVehicle();
// The object of the last vehicle the hero drove; none without one.
Engine::SceneObject* LastVehicleObject();
void InstantExit(bool withAnimation);
void ForgetLastVehicle();
// The object carries a component registered under that type name (types of later libraries).
bool HasComponentNamed(const Engine::SceneObject& object, std::string_view typeName);

} // namespace Game::HeroVehicle
