#pragma once
// Where a ragdoll episode stands: playing the get-up animation, lying physical, or blending into it.
#include <cstdint>

namespace Game {

enum class RagdollState : std::int32_t { Animated = 0, Ragdolled = 1, BlendToAnim = 2 };

} // namespace Game
