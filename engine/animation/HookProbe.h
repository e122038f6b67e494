#pragma once
// Whether a component's type overrides the root-motion or IK hook. The component type registration records
// only the frame hooks, so this asks the component's own virtual table.
namespace Engine {
class Component;
bool OverridesAnimatorMove(Component& c);
bool OverridesAnimatorIK(Component& c);
} // namespace Engine
