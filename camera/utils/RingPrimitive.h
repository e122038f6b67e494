#pragma once
// A flat ring mesh that shows the camera's dead zone.
#include "engine/math/Math.h"
#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

namespace Game {

class RingPrimitive {
public:
    // A new object "DebugRing" drawing the ring in a vertex-lit colour, turned half round its right axis.
    static Engine::SceneObject* Create(float radiusA, float radiusB, float thickness, int segments,
                                       const Engine::Color& color);
    // Rebuilds the ring of an object made by Create.
    static void Generate(Engine::SceneObject* obj, float radiusA, float radiusB, float thickness,
                         int segments);
    // Radii and thickness clamped to [0, 100], segments to [3, 100].
    static void GenerateGeometry(Engine::Mesh& mesh, float radiusA, float radiusB, float thickness,
                                 int segments);
};

} // namespace Game
