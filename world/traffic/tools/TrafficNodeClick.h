#pragma once
// Linking two chosen nodes by hand: the source gets a one-way link, which curing mirrors.
#include <string>

#include "engine/scene/ComponentType.h"
#include "world/traffic/Node.h"

namespace Game::Traffic {

class TrafficNodeClick : public Engine::Component {
    VANTAGE_COMPONENT("TrafficNodeClick")
public:
    bool isWork = false;
    Engine::Ref<Node> sourceNode;
    Engine::Ref<Node> linkedNode;
    bool sourceNodeIsSet = false;
    bool linkedNodeIsSet = false;
    NodeLink newLink;
    std::string linkNodes, clearNodes, deleteLink; // the tool's button labels

    // Only with both nodes chosen; a link the source already has is not added again.
    void CreateLink();
    void ClearSources();
    void DeleteLink();

    template <class B> static void Describe(B& t) {
        t.Field("isWork", &TrafficNodeClick::isWork);
        t.Field("sourceNode", &TrafficNodeClick::sourceNode);
        t.Field("linkedNode", &TrafficNodeClick::linkedNode);
        t.Field("sourceNodeIsSet", &TrafficNodeClick::sourceNodeIsSet);
        t.Field("linkedNodeIsSet", &TrafficNodeClick::linkedNodeIsSet);
        t.Field("newLink", &TrafficNodeClick::newLink);
        t.Field("linkNodes", &TrafficNodeClick::linkNodes);
        t.Field("clearNodes", &TrafficNodeClick::clearNodes);
        t.Field("deleteLink", &TrafficNodeClick::deleteLink);
        t.Operation("CreateLink", &TrafficNodeClick::CreateLink);
        t.Operation("ClearSources", &TrafficNodeClick::ClearSources);
        t.Operation("DeleteLink", &TrafficNodeClick::DeleteLink);
    }
};

} // namespace Game::Traffic
