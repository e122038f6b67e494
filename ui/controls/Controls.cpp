#include "ui/controls/Controls.h"

#include <SDL.h>

#include "engine/input/Input.h"

namespace Game {

float Controls::GetAxis(std::string_view axeName) {
    return Engine::Input::GetAxis(axeName);
}
bool Controls::GetButton(std::string_view btnName) {
    return Engine::Input::GetButton(btnName);
}
bool Controls::GetButtonDown(std::string_view btnName) {
    return Engine::Input::GetButtonDown(btnName);
}
bool Controls::IsCursorLocked() {
    return SDL_GetRelativeMouseMode() == SDL_TRUE;
}

} // namespace Game
