#pragma once
// Profile keys of the quest state.

namespace Game {

enum class QwestProfileList : int { QwestStatus = 0, QwestArrow = 1 };

} // namespace Game
