#pragma once
// The editing-side graph: a road or sidewalk node is a scene object with this component, its position
// the node's; links to other nodes are authored on it. Only the preprocessor and the editing tools read
// it; the game reads the points the preprocessor made of it.
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Traffic {

class Node;

struct NodeLink {
    Engine::Ref<Node> Link;
    // Half the strip that parts the two directions on the segment towards Link.
    float SpacerLineWidth = 0;

    template <class B> static void Describe(B& t) {
        t.Field("Link", &NodeLink::Link);
        t.Field("SpacerLineWidth", &NodeLink::SpacerLineWidth);
    }
};

class Node : public Engine::Component {
    VANTAGE_COMPONENT("Node")
public:
    int32_t LineCount = 1;
    float SpeedLimit = std::numeric_limits<float>::infinity(); // km/h; infinity: none
    bool NotForStandartTraffic = false;
    float DebugSize = 10;
    Engine::Color DebugColor{1, 1, 0, 0.5f};
    // The older form of the links, read only when migrating them.
    std::vector<Engine::Ref<Node>> Links;
    // In authoring order, which becomes the order of the point's links.
    std::vector<NodeLink> NodeLinks;

    std::vector<Node*> GetLinkedNodesList() const;
    float GetSpaceLineWidthToNode(const Node* toNode) const;
    bool IsLinkedTo(const Node* node) const;

    template <class B> static void Describe(B& t) {
        t.Field("LineCount", &Node::LineCount);
        t.Field("SpeedLimit", &Node::SpeedLimit);
        t.Field("NotForStandartTraffic", &Node::NotForStandartTraffic);
        t.Field("DebugSize", &Node::DebugSize);
        t.Field("DebugColor", &Node::DebugColor);
        t.Field("Links", &Node::Links);
        t.Field("NodeLinks", &Node::NodeLinks);
    }
};

} // namespace Game::Traffic
