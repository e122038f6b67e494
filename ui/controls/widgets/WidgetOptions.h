/*
 * Holds the axis choice and control style a touch widget can be set to, with the tests that turn
 * an axis choice into use of x, y or both.
 */
#pragma once
// Options shared by the touch widgets.
#include "engine/scene/FieldCodec.h"

namespace Game {

enum class WidgetAxisOption { Both = 0, OnlyHorizontal = 1, OnlyVertical = 2 };
enum class WidgetControlStyle { Absolute = 0, Relative = 1, Swipe = 2, Look = 3 };

inline bool UsesX(WidgetAxisOption o) { return o == WidgetAxisOption::Both || o == WidgetAxisOption::OnlyHorizontal; }
inline bool UsesY(WidgetAxisOption o) { return o == WidgetAxisOption::Both || o == WidgetAxisOption::OnlyVertical; }

} // namespace Game

// The names are listed by hand, apart from the enums, so a new enumerator needs its own pair here.
VANTAGE_ENUM_NAMES(Game::WidgetAxisOption, {Game::WidgetAxisOption::Both, "Both"},
                   {Game::WidgetAxisOption::OnlyHorizontal, "OnlyHorizontal"},
                   {Game::WidgetAxisOption::OnlyVertical, "OnlyVertical"})
VANTAGE_ENUM_NAMES(Game::WidgetControlStyle, {Game::WidgetControlStyle::Absolute, "Absolute"},
                   {Game::WidgetControlStyle::Relative, "Relative"}, {Game::WidgetControlStyle::Swipe, "Swipe"},
                   {Game::WidgetControlStyle::Look, "Look"})
