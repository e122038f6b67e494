/*
 * Finds how far back the camera may sit by casting rays from a ring around the look-at point
 * towards a ring around the wanted camera position. The hits of all rays go into one list, which
 * is sorted so that NearestSolid can pick the closest obstacle.
 */
#include "camera/modes/VolumetricCollision.h"

#include <algorithm>

#include "camera/config/CollisionConfig.h"
#include "engine/physics/Physics.h"

namespace Game {

namespace {

constexpr int kHitCapacity = 40;

} // namespace

VolumetricCollision::VolumetricCollision(CollisionConfig* cfg) : ViewCollision(cfg) {
    // clear() keeps this capacity, so later passes do not allocate until they collect more than 40
    // hits.
    hits.reserve(kHitCapacity);
    for (Engine::Ray& r : rays)
        r = Engine::Ray{Engine::Vector3(0.f), Engine::Vector3(0.f)};
}

float VolumetricCollision::Process(const Engine::Vector3& cameraTarget, const Engine::Vector3& cameraDir,
                                   float distance) {
    if (!config) return distance;
    const float tol = config->GetFloat("RaycastTolerance");
    const float min = config->GetFloat("MinDistance");
    const Engine::Vector2 cone = config->GetVector2("ConeRadius");
    const float n = config->GetFloat("ConeSegments");

    // The first four rays lean a little towards the four world directions, so the cone reads wider.
    static const Engine::Vector3 kLean[4] = {Engine::Math::Left, Engine::Math::Forward, Engine::Math::Right,
                                             Engine::Math::Back};
    const Engine::Vector3 side = Engine::Math::Cross(cameraDir, Engine::Math::Up);
    const Engine::Vector3 camEnd = cameraTarget - cameraDir * distance;
    Engine::Vector3 last(0.f);
    for (int i = 0; i < maxRays && static_cast<float>(i) < n; ++i) {
        // Spreads the rays evenly around the view axis: with ConeSegments 4 they stand at 0, 90,
        // 180 and 270 degrees.
        const Engine::Quaternion q = Engine::Math::AngleAxis(static_cast<float>(i) / n * 360.f, cameraDir);
        const Engine::Vector3 start = cameraTarget + q * (side * cone.x);
        const Engine::Vector3 end = q * (side * cone.y) + camEnd;
        last = end - start;
        rays[static_cast<size_t>(i)].origin = start;
        if (i < 4) rays[static_cast<size_t>(i)].direction = Engine::Math::Normalized(last + kLean[i]);
    }

    hits.clear();
    // side is perpendicular to the axis q turns about, so all the segments are equally long and
    // the last one's length serves for every ray.
    const float length = tol + Engine::Math::Magnitude(last);
    for (const Engine::Ray& r : rays) {
        if (Engine::Math::SqrMagnitude(r.direction) <= 0.f) continue;
        // currentHits has maxRays entries, so that is also the most hits one ray can report.
        const int found = Engine::Physics::RaycastNonAlloc(r.origin, r.direction, currentHits.data(), maxRays,
                                                           length, kDefaultCastLayers);
        hits.insert(hits.end(), currentHits.begin(), currentHits.begin() + found);
    }
    std::sort(hits.begin(), hits.end(), rayHitComparer);
    // offset is negative and so adds to the shortening: a hit at 4 with tolerance 0.2 gives 4 -
    // 0.7 = 3.3. The clamp then keeps a very near hit from pulling the camera closer than
    // "MinDistance".
    const float result = NearestSolid(hits.begin(), hits.end(), distance, tol - offset);
    return Engine::Math::Clamp(result, min, distance);
}

} // namespace Game
