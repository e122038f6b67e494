// Lanes and routes on the road and sidewalk graphs.
#include <algorithm>

#include "core/sectors/SectorManager.h"
#include "world/TrafficManager.h"

namespace Game::Traffic {
namespace {

using Engine::Vector3;

// a x up in the engine's frame, (-a.z, 0, a.x): the left of a horizontal direction.
Vector3 CrossUp(const Vector3& a) {
    // The height is dropped, so lane offsets stay level: (0, 0, 1) gives (-1, 0, 0).
    return Vector3(-a.z, 0.f, a.x);
}

// Normalising below this length gives zero, so a sum this short has no direction.
constexpr float kNoDirection = 1e-5f;

} // namespace

// Only a point with more than two links counts as a crossroads. With the road's default shift of 6
// m and a LineCount of 2, lanes end 12 m short of it and start 12 m beyond.
Vector3 TrafficManager::CrossRoadShift(const RoadPoint& atPoint, const Vector3& lineDirection,
                                       float shiftValue) {
    if (atPoint.RoadLinks.size() <= 2) return Vector3(0.f);
    return lineDirection * shiftValue * static_cast<float>(atPoint.LineCount);
}

// At a point with exactly two links the normal comes from the bisector of the incoming and
// outgoing directions. The segment beyond the bend gets the opposite normal, so with the same lane
// and spacer width both segments meet in one point.
Vector3 TrafficManager::LineNormal(const RoadPoint& normalPoint, const RoadPoint& oppositePoint,
                                   float& turnRadius) {
    const Vector3 a = Engine::Math::Normalized(normalPoint.Point - oppositePoint.Point);
    turnRadius = 1.f;
    if (normalPoint.RoadLinks.size() != 2) return CrossUp(a);
    const RoadPoint* other =
        normalPoint.RoadLinks[0].Link.get() == &oppositePoint ? normalPoint.LinkAt(1) : normalPoint.LinkAt(0);
    if (!other) return CrossUp(a);
    const Vector3 b = Engine::Math::Normalized(other->Point - normalPoint.Point);
    // The difference is 0 on a straight road, raised to 1, and about 1.41 long at a right angle,
    // which moves the lane's corner further out.
    turnRadius = std::max(1.f, Engine::Math::Magnitude(a - b));
    const Vector3 bisector = a + b;
    // Both neighbours on one side: the bisector has no direction, the segment's own normal serves.
    if (Engine::Math::Magnitude(bisector) < kNoDirection) return CrossUp(a);
    return CrossUp(Engine::Math::Normalized(bisector));
}

// Averaging both links gives a segment the same width whichever way it is driven: 1 and 2 give
// 1.5. A link made on one side only counts alone.
float TrafficManager::CalculateSpacerLineWidth(const RoadPoint& firsPoint, const RoadPoint& secondPoint) {
    const RoadLink* ab = nullptr;
    const RoadLink* ba = nullptr;
    for (const RoadLink& l : firsPoint.RoadLinks)
        if (l.Link.get() == &secondPoint) {
            ab = &l;
            break;
        }
    for (const RoadLink& l : secondPoint.RoadLinks)
        if (l.Link.get() == &firsPoint) {
            ba = &l;
            break;
        }
    if (ab && ba) return (ab->SpacerLineWidth + ba->SpacerLineWidth) * 0.5f;
    if (ab) return ab->SpacerLineWidth;
    if (ba) return ba->SpacerLineWidth;
    return 0.f;
}

void TrafficManager::CalcLine(const RoadPoint& from, const RoadPoint& to, int line, float lineSize,
                              float shift, float lift, Vector3& startLine, Vector3& endLine) const {
    const Vector3 d = Engine::Math::Normalized(to.Point - from.Point);
    const Vector3 sTo = CrossRoadShift(to, d, shift);
    const Vector3 sFrom = CrossRoadShift(from, d, shift);
    float rTo = 1, rFrom = 1;
    const Vector3 nTo = LineNormal(to, from, rTo);
    const Vector3 nFrom = LineNormal(from, to, rFrom);
    const float s = CalculateSpacerLineWidth(from, to);
    // The middle of the lane: at 3 m a lane, lane 1 lies 1.5 m out and lane 2 lies 4.5 m.
    const float lane = lineSize * (static_cast<float>(line) - 0.5f);
    const Vector3 up(0.f, lift, 0.f);
    // nTo points left of the way driven and is subtracted; nFrom is taken looking back from the
    // other end, so it points right and is added. Changing one sign alone would make the lane
    // cross the centre line.
    endLine = to.Point - sTo - nTo * (lane * rTo + s) + up;
    startLine = from.Point + sFrom + nFrom * (lane * rFrom + s) + up;
}

void TrafficManager::CalcTargetPoint(const RoadPoint& from, const RoadPoint& to, int line, Vector3& startLine,
                                     Vector3& endLine) const {
    CalcLine(from, to, line, RoadLineSize, 2.f * RoadLineSize, LinePointUpShift, startLine, endLine);
}

void TrafficManager::CalcTargetSidewalkPoint(const RoadPoint& from, const RoadPoint& to, int line,
                                             Vector3& startLine, Vector3& endLine) const {
    CalcLine(from, to, line, SideWalkLineSize, SideWalkLineSize, 0.f, startLine, endLine);
}

void TrafficManager::GetNextRoute(RoadPoint*& from, RoadPoint*& to, int& line) {
    if (!from || !to) return;
    const int links = static_cast<int>(to->RoadLinks.size());
    if (links == 0) {
        // Nowhere to go on from a point without links: back the way it came.
        std::swap(from, to);
        line = std::clamp(line, 1, std::max(1, to->LineCount));
        return;
    }
    const int k = std::uniform_int_distribution<int>(0, links - 1)(random_);
    RoadPoint* next = to->LinkAt(static_cast<size_t>(k));
    // With one link the index wraps to 0 again, so the mover turns round; with three links and k =
    // 2 it takes link 0.
    if (next == from) next = to->LinkAt(static_cast<size_t>((k + 1) % links)); // a dead end turns back
    from = to;
    to = next;
    const int lanes = std::max(1, to->LineCount);
    // Here from is the point just reached. A new lane is drawn where the road widens or where that
    // point has other than two links; elsewhere the lane is kept, but lane 3 becomes 2 at a
    // LineCount of 2.
    if (from->LineCount < to->LineCount || from->RoadLinks.size() != 2)
        line = std::uniform_int_distribution<int>(1, lanes)(random_);
    else
        line = std::min(line, lanes);
}

// Every link has the same chance; a single one is returned without drawing from random.
RoadPoint* TrafficManager::BestDestinationPoint(const RoadPoint& point, std::mt19937& random) {
    if (point.RoadLinks.empty()) return nullptr;
    if (point.RoadLinks.size() < 2) return point.LinkAt(0);
    const int k = std::uniform_int_distribution<int>(0, static_cast<int>(point.RoadLinks.size()) - 1)(random);
    return point.LinkAt(static_cast<size_t>(k));
}

RoadPoint* TrafficManager::FindClosestPedestrianPoint(const Vector3& pos) const {
    const std::vector<RoadPoint*>* points =
        sectorToSidewalkPoints_.Find(SectorManager::Instance().GetSector(pos));
    if (!points) return nullptr;
    RoadPoint* best = nullptr;
    float bestDistance = 0;
    for (RoadPoint* p : *points) {
        // Squared distances give the same order without a root. On a tie the point filed first
        // stays, and a nearer point across the sector border is not considered.
        const float d = Engine::Math::SqrMagnitude(p->Point - pos);
        if (!best || d < bestDistance) {
            best = p;
            bestDistance = d;
        }
    }
    return best;
}

} // namespace Game::Traffic
