/*
 * Looks up spacer widths, frees cyclic point graphs by cutting their links before dropping the
 * list, and encodes positions as text.
 */
#include "world/traffic/RoadPoint.h"

namespace Game::Traffic {

float RoadPoint::GetSpaceLineWidthToNode(const RoadPoint* toNode) const {
    for (const RoadLink& link : RoadLinks)
        if (link.Link.get() == toNode) return link.SpacerLineWidth;
    return 0.f;
}

RoadGraph& RoadGraph::operator=(RoadGraph&& other) noexcept {
    if (this != &other) {
        // The points held so far need their links cut first; overwriting the list alone would
        // leave linked points keeping each other alive.
        Clear();
        points_ = std::move(other.points_);
    }
    return *this;
}

void RoadGraph::Clear() {
    ReleaseLinks(points_);
    points_.clear();
}

void ReleaseLinks(const RoadPointList& points) {
    for (const auto& p : points)
        if (p) p->RoadLinks.clear();
}

} // namespace Game::Traffic

namespace Game::GlobalComponent {

void Codec<Engine::Vector3>::Write(const Engine::Vector3& v, Writer& w) {
    w.out += "{\"x\":";
    AppendFloat(w.out, v.x);
    w.out += ",\"y\":";
    AppendFloat(w.out, v.y);
    w.out += ",\"z\":";
    AppendFloat(w.out, v.z);
    w.out += '}';
}

void Codec<Engine::Vector3>::Read(Engine::Vector3& v, const Json& j, Reader& r) {
    if (!j.is_object()) throw DecodeMismatch("expected an object for a position");
    for (int k = 0; k < 3; ++k) {
        const char* axis = k == 0 ? "x" : k == 1 ? "y" : "z";
        // An axis missing from the text is no error: v keeps the value it came in with.
        if (auto it = j.find(axis); it != j.end()) Codec<float>::Read(v[k], *it, r);
    }
}

} // namespace Game::GlobalComponent
