#pragma once
// Turns the editing-side graph of nodes into the run-time points and their text: repairs the links,
// makes one point per linked node and splits every segment longer than the longest allowed.
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/ComponentType.h"
#include "world/traffic/Node.h"
#include "world/traffic/RoadPoint.h"

namespace Game::Traffic {

class RoadMapPreprocessor : public Engine::Component {
    VANTAGE_COMPONENT("RoadMapPreprocessor")
public:
    // The text the last build produced.
    std::string serializedMap;

    // Drops links that are missing, name their own node or repeat an earlier link of the node, and
    // gives every remaining link its mirror.
    void CureNodes(const std::vector<Node*>& nodes);
    // The text of the graph the nodes make; the empty string for an absent array. Run CureNodes first.
    std::string PrebuildRoadPoints(const std::vector<Node*>* nodes);
    std::string PrebuildRoadPoints(const std::vector<Node*>& nodes) { return PrebuildRoadPoints(&nodes); }
    // An editor hook; nothing to do in the game.
    void Rebuild() {}

    // The points of the last build, in the order written.
    const RoadPointList& points() const { return points_.points(); }
    // The point made for a node by the last build, or null.
    RoadPoint* PointOf(const Node* node) const;

    template <class B> static void Describe(B& t) { t.Operation("Rebuild", &RoadMapPreprocessor::Rebuild); }

private:
    void WalkNode(Node* root);
    bool BeginNode(Node* node);
    void SplitWalk(const std::shared_ptr<RoadPoint>& p);

    struct Frame {
        Node* node;
        RoadPoint* point;
        size_t next;
    };

    RoadGraph points_;
    std::unordered_set<const Node*> usedNodes_;
    std::unordered_set<const RoadPoint*> usedRPs_;
    std::unordered_map<const Node*, std::shared_ptr<RoadPoint>> nodeToPoints_;
    std::vector<std::shared_ptr<RoadPoint>> nodeWalkOrder_; // the nodes' points, in the order made
    std::vector<Frame> stack_;
};

} // namespace Game::Traffic
