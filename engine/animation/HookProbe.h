#pragma once
// Whether a component's type overrides the root-motion or IK hook, as its type registration recorded.
namespace Engine {
class Component;
bool OverridesAnimatorMove(Component& c);
bool OverridesAnimatorIK(Component& c);
} // namespace Engine
