/*
 * Answers questions about a node's authored links by scanning them in order and comparing targets
 * by identity.
 */
#include "world/traffic/Node.h"

namespace Game::Traffic {

// Empty links stay in the result as null, so index i here matches NodeLinks[i].
std::vector<Node*> Node::GetLinkedNodesList() const {
    std::vector<Node*> out;
    out.reserve(NodeLinks.size());
    for (const NodeLink& link : NodeLinks)
        out.push_back(link.Link.get());
    return out;
}

float Node::GetSpaceLineWidthToNode(const Node* toNode) const {
    for (const NodeLink& link : NodeLinks)
        if (link.Link.get() == toNode) return link.SpacerLineWidth;
    return 0.f;
}

bool Node::IsLinkedTo(const Node* node) const {
    for (const NodeLink& link : NodeLinks)
        if (link.Link.get() == node) return true;
    return false;
}

} // namespace Game::Traffic
