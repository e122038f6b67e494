#pragma once
// Screen-space geometry for the off-screen markers.
#include "engine/math/Math.h"

namespace Game::FastMath {

// Segments a1-a2 and b1-b2 in the x-y plane; parallel ones never intersect.
bool Intersects(const Engine::Vector3& a1, const Engine::Vector3& a2, const Engine::Vector3& b1,
                const Engine::Vector3& b2, Engine::Vector3& intersection);
// The first crossing with the right, left, top, then bottom edge; zero when there is none.
Engine::Vector3 LineIntersectionRect(const Engine::Vector3& start, const Engine::Vector3& end,
                                     const Engine::Rect& rect);
bool PointInRect(const Engine::Vector3& viewportPos, const Engine::Rect& rect);
Engine::Vector3 SetVectorLength(const Engine::Vector3& vector, float size);

} // namespace Game::FastMath
