#pragma once
// Application state that outlives the menu and game scenes.
#include "core/utils/Constants.h"

namespace Game {

struct MApplication {
    static inline int CurrentLevel = 1;
    // A request for the next menu scene (open on the level list), consumed by MenuPreSetter.
    static inline Constants::MenuState MenuState = Constants::MenuState::None;
};

} // namespace Game
