/*
 * Looks up an authored mark kind by walking the list in order, so the first of two equal names
 * wins.
 */
#include "ui/marks/MarkDetails.h"

namespace Game::GlobalComponent {

int MarkListBase::GetIndexByType(const std::string& type) const {
    for (size_t i = 0; i < m_Details.size(); ++i)
        if (m_Details[i].markType == type) return static_cast<int>(i);
    return -1;
}

// The pointer leads into m_Details and holds only until that vector changes.
const MarkDetails* MarkListBase::GetMarkByType(const std::string& type) const {
    int index = GetIndexByType(type);
    return index < 0 ? nullptr : &m_Details[static_cast<size_t>(index)];
}

} // namespace Game::GlobalComponent
