/*
 * Edits the links of a chosen source node. CreateLink needs both nodes and ends by clearing the
 * choice, whereas DeleteLink needs just the source and keeps it, so repeated calls remove links
 * one by one from the end.
 */
#include "world/traffic/tools/TrafficNodeClick.h"

#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"

namespace Game::Traffic {

void TrafficNodeClick::CreateLink() {
    if (!sourceNodeIsSet || !linkedNodeIsSet) return;
    Node* source = sourceNode.get();
    Node* linked = linkedNode.get();
    // A chosen node has since gone, so the stale choice is dropped.
    if (!source || !linked) {
        ClearSources();
        return;
    }
    if (source->IsLinkedTo(linked)) {
        Engine::Log::Info("Link already exists in: " + source->gameObject().name() +
                          " to: " + linked->gameObject().name());
    } else {
        // Only the target is filled in; the other values of newLink go into the list as they were
        // set beforehand.
        newLink.Link = linked;
        source->NodeLinks.push_back(newLink);
        Engine::Log::Info("New link added in: " + source->gameObject().name() +
                          " to: " + linked->gameObject().name());
    }
    ClearSources();
}

void TrafficNodeClick::ClearSources() {
    sourceNodeIsSet = false;
    linkedNodeIsSet = false;
    sourceNode.reset();
    linkedNode.reset();
    // Keeps one link's settings from carrying over to the next.
    newLink = NodeLink();
}

void TrafficNodeClick::DeleteLink() {
    if (!sourceNodeIsSet) return;
    Node* source = sourceNode.get();
    if (!source) return;
    const std::string name = source->gameObject().name();
    if (source->NodeLinks.empty()) {
        Engine::Log::Info(name + " don't have links.");
        return;
    }
    source->NodeLinks.pop_back();
    Engine::Log::Info("Last link in: " + name + "was been deleted.");
}

} // namespace Game::Traffic
