#pragma once
// The city's generated meshes: facades, trees, the kiosk and the planter, and the flat pieces of the
// streets (kerbs, markings). Meshes for scaled objects come in the object's unit space so their colliders,
// which follow the scale, stay as they were.
#include <cstdint>
#include <memory>

#include "engine/math/Math.h"
#include "engine/render/Mesh.h"

namespace City {

using Engine::Color;
using Engine::Mesh;
using Engine::Vector3;

// A building of `size` metres: its walls laid out in bays and storeys of its facade atlas, a cornice round
// the top and the roof. The phases shift where in the atlas the first bay and storey fall, so buildings
// sharing a facade do not share their windows.
std::shared_ptr<Mesh> BuildFacade(const Vector3& size, int bayPhase, int floorPhase);

enum class TreeKind { Round, Tall, Conifer };
inline constexpr float kTreeHeight = 6.f;
// A tree drawn in vertex colours, its origin half its height above the ground, as the trees' colliders are.
std::shared_ptr<Mesh> BuildTree(TreeKind kind, uint32_t seed);

// A news kiosk filling the 4 x 3 x 4 m box it stands in, its counter towards +x.
std::shared_ptr<Mesh> BuildKiosk(const Vector3& size);
// A concrete planter with shrubs, for an object scaled to `size`.
std::shared_ptr<Mesh> BuildPlanter(const Vector3& size);

// A box from `min` to `max` in vertex colour.
void AddBlock(Mesh& mesh, const Vector3& min, const Vector3& max, const Color& colour);
// A flat, upward-facing rectangle from (x0, z0) to (x1, z1) at height y, in vertex colour.
void AddPaint(Mesh& mesh, float x0, float z0, float x1, float z1, float y, const Color& colour);

// A mesh built in metres moved into the unit space of an object scaled to `size`.
std::shared_ptr<Mesh> ToUnitSpace(const Mesh& metres, const Vector3& size);

} // namespace City
