/*
 * Builds small node graphs for the traffic tests: nodes are placed on the plane y 0, and links are
 * written straight into their lists. Nothing is checked, so tests can make repeated, one-way or
 * self links on purpose.
 */
#pragma once
// Editing-side node graphs in a test world.
#include <string>
#include <vector>

#include "tests/support/Harness.h"
#include "world/traffic/Node.h"

namespace TrafficTest {

using Game::Traffic::Node;
using Game::Traffic::NodeLink;

class NodeScene {
public:
    Node* Add(const std::string& name, float x, float z, Engine::SceneObject* parent = nullptr) {
        Engine::SceneObject* o = w.Create(name, parent);
        o->transform().SetPosition(Engine::Vector3(x, 0, z));
        Node* n = o->AddComponent<Node>();
        nodes.push_back(n);
        return n;
    }
    // One way: only `from` lists it.
    static void LinkOneWay(Node* from, Node* to, float spacer = 0) {
        NodeLink link;
        link.Link = to;
        link.SpacerLineWidth = spacer;
        from->NodeLinks.push_back(link);
    }
    static void Link(Node* a, Node* b, float spacer = 0) {
        LinkOneWay(a, b, spacer);
        LinkOneWay(b, a, spacer);
    }
    static std::vector<Node*> Targets(const Node* n) { return n->GetLinkedNodesList(); }

    Engine::Testing::World w;
    // In order of adding. A node destroyed later stays listed as a dangling pointer.
    std::vector<Node*> nodes;
};

} // namespace TrafficTest
