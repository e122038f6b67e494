#pragma once
// Scene names and the menu's reopening state. Scenes are loaded by the value names.
#include <string_view>

#include "engine/scene/FieldCodec.h"

namespace Game::Constants {

enum class Scenes { Menu = 0, Game = 1, PerformanceDetecting = 2 };
enum class MenuState { None = 0, Levels = 1 };

constexpr std::string_view SceneName(Scenes scene) {
    switch (scene) {
    case Scenes::Menu:
        return "Menu";
    case Scenes::Game:
        return "Game";
    case Scenes::PerformanceDetecting:
        return "PerformanceDetecting";
    }
    return {};
}

} // namespace Game::Constants

// Scene data names scenes and menu states by their value names.
VANTAGE_ENUM_NAMES(Game::Constants::Scenes, {Game::Constants::Scenes::Menu, "Menu"},
                   {Game::Constants::Scenes::Game, "Game"},
                   {Game::Constants::Scenes::PerformanceDetecting, "PerformanceDetecting"})
VANTAGE_ENUM_NAMES(Game::Constants::MenuState, {Game::Constants::MenuState::None, "None"},
                   {Game::Constants::MenuState::Levels, "Levels"})
