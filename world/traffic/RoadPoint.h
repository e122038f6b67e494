#pragma once
// The run-time road and sidewalk graphs: plain points at world positions joined by links, as the
// road-network text assets hold them. Links name the very object of their target, so identity, not
// position, tells points apart.
#include <cstdint>
#include <memory>
#include <vector>

#include "core/profile/Codecs.h"
#include "engine/math/Math.h"

namespace Game::Traffic {

struct RoadPoint;

struct RoadLink {
    static constexpr const char* kSerialTag = "Game.Traffic.RoadLink";
    std::shared_ptr<RoadPoint> Link;
    float SpacerLineWidth = 0;

    template <class S> static void SerialFields(S& s) {
        s.Field("Link", &RoadLink::Link);
        s.Field("SpacerLineWidth", &RoadLink::SpacerLineWidth);
    }
};

struct RoadPoint {
    static constexpr const char* kSerialTag = "Game.Traffic.RoadPoint";
    // The largest finite float: no limit, and unlike infinity it survives the JSON text.
    static constexpr float NoSpeedLimit = 3.4028235e38f;

    Engine::Vector3 Point{0.f};
    std::vector<RoadLink> RoadLinks;
    int32_t LineCount = 1;
    float SpeedLimit = NoSpeedLimit;
    bool NotForStandartTraffic = false;

    // The spacer width of the first link to exactly `toNode`; 0 when there is none.
    float GetSpaceLineWidthToNode(const RoadPoint* toNode) const;
    // The target of link i, or null.
    RoadPoint* LinkAt(size_t i) const { return i < RoadLinks.size() ? RoadLinks[i].Link.get() : nullptr; }

    template <class S> static void SerialFields(S& s) {
        s.Field("Point", &RoadPoint::Point);
        s.Field("RoadLinks", &RoadPoint::RoadLinks);
        s.Field("LineCount", &RoadPoint::LineCount);
        s.Field("SpeedLimit", &RoadPoint::SpeedLimit);
        s.Field("NotForStandartTraffic", &RoadPoint::NotForStandartTraffic);
    }
};

using RoadPointList = std::vector<std::shared_ptr<RoadPoint>>;

// Owns the points of one graph. Points hold each other through their links, which reference counting
// alone would never free, so the links are let go when the graph goes.
class RoadGraph {
public:
    RoadGraph() = default;
    explicit RoadGraph(RoadPointList points) : points_(std::move(points)) {}
    ~RoadGraph() { Clear(); }
    RoadGraph(RoadGraph&& other) noexcept : points_(std::move(other.points_)) {}
    RoadGraph& operator=(RoadGraph&& other) noexcept;
    RoadGraph(const RoadGraph&) = delete;
    RoadGraph& operator=(const RoadGraph&) = delete;

    const RoadPointList& points() const { return points_; }
    RoadPointList& points() { return points_; }
    size_t size() const { return points_.size(); }
    bool empty() const { return points_.empty(); }
    void Clear();

private:
    RoadPointList points_;
};

// Cuts every link of the points given, so a graph they form can be freed.
void ReleaseLinks(const RoadPointList& points);

} // namespace Game::Traffic

namespace Game::GlobalComponent {

// A position as the road texts write it: {"x": .., "y": .., "z": ..}.
template <> struct Codec<Engine::Vector3> {
    static std::string Tag() { return "Vector3"; }
    static void Write(const Engine::Vector3& v, Writer& w);
    static void Read(Engine::Vector3& v, const Json& j, Reader& r);
    static void Copy(const Engine::Vector3& s, Engine::Vector3& d, CopyContext&) { d = s; }
};

} // namespace Game::GlobalComponent
