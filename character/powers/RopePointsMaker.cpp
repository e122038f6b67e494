/*
 * Builds the spiral in cylinder coordinates, keeps it in list and converts it to vectors for the
 * line. Straightening works from that kept list, so CreateCurve has to come first and repeated
 * calls don't add up.
 */
#include "character/powers/RopePointsMaker.h"

#include <algorithm>
#include <cmath>

namespace RopeNamespace {

const std::vector<Engine::Vector3>& RopePointsMaker::CreateCurve(float d) {
    // This slope makes the radius fall evenly to 0 at length. With maxR 0.1 and maxL 20 it is
    // about 0.005: for d = 30 the radius is 0.05 at z = 10 and 0 at z = 20, and one last point
    // continues to 30.
    const float a = std::tan(maxR / maxL);
    const float length = std::min(maxL, d);
    const int n = static_cast<int>(length / dz);
    list.clear();
    list.reserve(static_cast<size_t>(n) + 2);
    list.push_back({0.f, 0.f, 0.f});
    for (int k = 1; k <= n; ++k) {
        curZ = static_cast<float>(k) * dz;
        curPhi = static_cast<float>(k) * phiSpeed;
        CPoint p{curZ, 0.f, curPhi};
        // The point after one whose radius would be negative starts from nothing.
        p.SetR(list.back().r < 0.f ? 0.f : a * (length - curZ));
        curR = p.r;
        list.push_back(p);
    }
    list.push_back({d, 0.f, 0.f});
    points.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) points[i] = list[i].ToVector3();
    return points;
}

void RopePointsMaker::straighteningPoints(float progress, std::vector<Engine::Vector3>& out) const {
    out.resize(list.size());
    for (size_t i = 0; i < list.size(); ++i) out[i] = list[i].decreaseR(progress).ToVector3();
}

} // namespace RopeNamespace
