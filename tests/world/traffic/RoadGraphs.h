#pragma once
// Small road graphs built point by point, with mirrored links, for the traffic tests.
#include <initializer_list>
#include <memory>
#include <utility>

#include "world/traffic/RoadPoint.h"

namespace TrafficTest {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadLink;
using Game::Traffic::RoadPoint;

class GraphBuilder {
public:
    RoadPoint* Add(float x, float z, int lines = 1) {
        auto p = std::make_shared<RoadPoint>();
        p->Point = Engine::Vector3(x, 0, z);
        p->LineCount = lines;
        graph.points().push_back(p);
        return p.get();
    }
    // Both directions, a's link appended to a's list and b's to b's.
    void Link(RoadPoint* a, RoadPoint* b, float spacer = 0) {
        a->RoadLinks.push_back({Shared(b), spacer});
        b->RoadLinks.push_back({Shared(a), spacer});
    }
    void Chain(std::initializer_list<RoadPoint*> points) {
        RoadPoint* previous = nullptr;
        for (RoadPoint* p : points) {
            if (previous) Link(previous, p);
            previous = p;
        }
    }
    std::shared_ptr<RoadPoint> Shared(const RoadPoint* p) const {
        for (const auto& s : graph.points())
            if (s.get() == p) return s;
        return nullptr;
    }

    RoadGraph graph;
};

} // namespace TrafficTest
