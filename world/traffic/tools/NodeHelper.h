#pragma once
// Editing helpers on a node object. Cloning and linking belong to the editor's own buttons and do
// nothing in the game.
#include <vector>

#include "engine/scene/ComponentType.h"
#include "world/traffic/Node.h"

namespace Game::Traffic {

class NodeHelper : public Engine::Component {
    VANTAGE_COMPONENT("NodeHelper")
public:
    void CloneNode() {}
    void LinkNodes() {}
    void UnlinkNodes() {}

    // The last entry of the list whose Link is exampleNode, or null.
    static NodeLink* FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode);

    template <class B> static void Describe(B& t) {
        t.Operation("CloneNode", &NodeHelper::CloneNode);
        t.Operation("LinkNodes", &NodeHelper::LinkNodes);
        t.Operation("UnlinkNodes", &NodeHelper::UnlinkNodes);
    }
};

} // namespace Game::Traffic
