/*
 * Builds the run-time road graph in two passes and writes it as text. WalkNode follows the links
 * from each given node and makes one point per linked node reached; SplitWalk then puts extra
 * points into segments that are too long and redirects the links at both ends. The state of the
 * previous build is cleared at the start, so PointOf answers for the latest build only. CureNodes
 * edits the authored nodes themselves and has to come first, since splitting expects links to have
 * mirrors.
 */
#include "world/traffic/RoadMapPreprocessor.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/SceneObject.h"
#include "world/TrafficManager.h"
#include "world/traffic/RoadNetworkText.h"

namespace Game::Traffic {

void RoadMapPreprocessor::CureNodes(const std::vector<Node*>& nodes) {
    for (Node* node : nodes) {
        if (!node) continue;
        std::vector<size_t> removed;
        std::unordered_set<const Node*> seen;
        for (size_t i = 0; i < node->NodeLinks.size(); ++i) {
            NodeLink& entry = node->NodeLinks[i];
            Node* linked = entry.Link.get();
            if (!linked || linked == node || !seen.insert(linked).second) {
                removed.push_back(i);
                continue;
            }
            // An existing link back keeps its own width, so the two directions may differ until
            // SplitWalk averages them on a long segment.
            if (!linked->IsLinkedTo(node)) {
                NodeLink mirror;
                mirror.Link = node;
                mirror.SpacerLineWidth = entry.SpacerLineWidth;
                linked->NodeLinks.push_back(mirror); // may reallocate `linked`'s list, never this one
            }
        }
        // From the back, so the indices still to come stay valid: with 1 and 3 marked, erasing 3
        // first leaves 1 where it was.
        for (auto it = removed.rbegin(); it != removed.rend(); ++it)
            node->NodeLinks.erase(node->NodeLinks.begin() + static_cast<std::ptrdiff_t>(*it));
    }
}

std::string RoadMapPreprocessor::PrebuildRoadPoints(const std::vector<Node*>* nodes) {
    if (!nodes) return std::string();
    usedNodes_.clear();
    nodeToPoints_.clear();
    nodeWalkOrder_.clear();
    points_.Clear();
    for (Node* node : *nodes)
        if (node) WalkNode(node);

    usedRPs_.clear();
    // Goes over a separate list of node points because SplitWalk appends to points_ meanwhile; the
    // inserted points thus follow all node points there.
    for (const auto& p : nodeWalkOrder_)
        SplitWalk(p);

    serializedMap = RoadNetworkText::Write(points_.points());
    return serializedMap;
}

RoadPoint* RoadMapPreprocessor::PointOf(const Node* node) const {
    auto it = nodeToPoints_.find(node);
    return it == nodeToPoints_.end() ? nullptr : it->second.get();
}

bool RoadMapPreprocessor::BeginNode(Node* node) {
    if (usedNodes_.count(node) || node->NodeLinks.empty()) return false;
    // Marking the node before its links are followed is what ends the walk on a cycle.
    usedNodes_.insert(node);
    auto point = std::make_shared<RoadPoint>();
    point->Point = node->transform().position();
    point->LineCount = node->LineCount;
    point->SpeedLimit = std::isinf(node->SpeedLimit) ? RoadPoint::NoSpeedLimit : node->SpeedLimit;
    point->NotForStandartTraffic = node->NotForStandartTraffic;
    // One slot per authored link, filled in as the walk returns, so slot i belongs to NodeLinks[i]
    // until the empty ones are dropped.
    point->RoadLinks.resize(node->NodeLinks.size());
    points_.points().push_back(point);
    nodeToPoints_[node] = point;
    nodeWalkOrder_.push_back(point);
    stack_.push_back({node, point.get(), 0});
    return true;
}

// Depth first, as a recursion would go: a linked node is walked before the link to it is stored. Kept
// on a stack of its own so a long road cannot run the call stack out.
void RoadMapPreprocessor::WalkNode(Node* root) {
    if (!BeginNode(root)) return;
    while (!stack_.empty()) {
        // A copy, as BeginNode pushes onto stack_ and may move its frames.
        const Frame f = stack_.back();
        if (f.next == f.node->NodeLinks.size()) {
            stack_.pop_back();
            // A link to a node that made no point (the nodes were not cured) leads nowhere.
            auto& links = f.point->RoadLinks;
            links.erase(std::remove_if(links.begin(), links.end(), [](const RoadLink& l) { return !l.Link; }),
                        links.end());
            continue;
        }
        Node* linked = f.node->NodeLinks[f.next].Link.get();
        // The frame's next is not advanced here: on return the same link is looked at again,
        // BeginNode now refuses the node, and the link is stored below.
        if (linked && BeginNode(linked)) continue; // back here once it is walked
        RoadLink& link = f.point->RoadLinks[f.next];
        if (linked)
            if (auto it = nodeToPoints_.find(linked); it != nodeToPoints_.end()) link.Link = it->second;
        link.SpacerLineWidth = f.node->GetSpaceLineWidthToNode(linked);
        ++stack_.back().next;
    }
}

void RoadMapPreprocessor::SplitWalk(const std::shared_ptr<RoadPoint>& pShared) {
    RoadPoint& p = *pShared;
    if (!usedRPs_.insert(&p).second) return;
    for (size_t i = 0; i < p.RoadLinks.size(); ++i) {
        std::shared_ptr<RoadPoint> q = p.RoadLinks[i].Link;
        if (!q || usedRPs_.count(q.get())) continue; // each segment is split once, from the end met first
        const float d = Engine::Math::Distance(p.Point, q->Point);
        if (d <= TrafficManager::NodesMaxDistance) continue;
        const Engine::Vector3 u = Engine::Math::Normalized(q->Point - p.Point);
        const float w = (q->GetSpaceLineWidthToNode(&p) + p.GetSpaceLineWidthToNode(q.get())) * 0.5f;
        // n points make n + 1 equal pieces, each shorter than the limit: a length of 2.5 limits
        // gives n = 2 and pieces of about 0.83 limits; exactly 2 limits also gives n = 2, with
        // pieces of about 0.67.
        const int n = static_cast<int>(d / TrafficManager::NodesMaxDistance);

        std::shared_ptr<RoadPoint> previous;
        std::shared_ptr<RoadPoint> first;
        for (int k = 1; k <= n; ++k) {
            auto point = std::make_shared<RoadPoint>();
            point->Point = p.Point + u * (d / static_cast<float>(n + 1) * static_cast<float>(k));
            point->LineCount = p.LineCount;
            point->NotForStandartTraffic = p.NotForStandartTraffic && q->NotForStandartTraffic;
            point->RoadLinks.resize(2);
            point->RoadLinks[0].SpacerLineWidth = w;
            point->RoadLinks[1].SpacerLineWidth = w;
            if (previous) {
                point->RoadLinks[0].Link = previous;
                previous->RoadLinks[1].Link = point;
            } else {
                first = point;
            }
            // Marks the inserted point as done, so when q is walked later its link into the chain
            // is not split again.
            usedRPs_.insert(point.get());
            points_.points().push_back(point);
            previous = point;
        }
        // The chain runs from P (its first point's entry 0) to Q (its last point's entry 1).
        first->RoadLinks[0].Link = pShared;
        previous->RoadLinks[1].Link = q;
        p.RoadLinks[i].Link = first;
        p.RoadLinks[i].SpacerLineWidth = w;
        // The link back is redirected in place, which keeps its authored position in q's list.
        for (RoadLink& back : q->RoadLinks)
            if (back.Link.get() == &p) {
                back.Link = previous;
                back.SpacerLineWidth = w;
                break;
            }
    }
}

} // namespace Game::Traffic
