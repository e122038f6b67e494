#pragma once
// What the city's ground is made of: asphalt on the colliding slabs wherever a road runs, and over it,
// never overlapping it, the paving of the blocks with their kerbs, the parks' lawns and the promenade.
// Nothing here lies flat on anything else, so no two surfaces fight over the same depth.
#include "tools/city/CityLayout.h"

namespace City {

// Slabs lie on the ground with their tops this high; kerbs stand higher.
inline constexpr float kPavingTop = 0.03f, kLawnTop = 0.04f, kKerbTop = 0.12f, kKerbWidth = 0.3f;

// A ground slab of `size` at `centre`, in its unit space: its sides, and its top only where roads are, the
// asphalt tiled in world metres so neighbouring slabs meet without a seam.
std::shared_ptr<Mesh> GroundSlab(const CityPlan& plan, const Vector3& centre, const Vector3& size);
// A block's paving in metres about `origin` (all of it, or a park's border round its lawn) and kerbs
// along its roads.
std::shared_ptr<Mesh> PavedBlock(const Block& block, const Vector3& origin);
// A park's lawn inside its paved border, in metres about `origin`.
std::shared_ptr<Mesh> Lawn(const Block& block, const Vector3& origin);
// The promenade's paving and kerbs, with a low edging round each tree standing on it.
std::shared_ptr<Mesh> PromenadeWalk(const CityPlan& plan, const Vector3& origin);

} // namespace City
