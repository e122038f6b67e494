/*
 * Searches from the back; the result points into the caller's vector, so growing it can invalidate
 * the pointer.
 */
#include "world/traffic/tools/NodeHelper.h"

namespace Game::Traffic {

NodeLink* NodeHelper::FindLink(std::vector<NodeLink>& linkList, const Node* exampleNode) {
    for (auto it = linkList.rbegin(); it != linkList.rend(); ++it)
        if (it->Link.get() == exampleNode) return &*it;
    return nullptr;
}

} // namespace Game::Traffic
