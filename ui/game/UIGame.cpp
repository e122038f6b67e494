/*
 * Keeps the shared instance on the latest UIGame created; only that object clears it.
 */
#include "ui/game/UIGame.h"

namespace Game {

UIGame::~UIGame() {
    if (instance_ == this) instance_ = nullptr;
}

void UIGame::OnCreate() {
    instance_ = this;
}

void UIGame::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
}

} // namespace Game
