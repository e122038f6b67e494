#pragma once
// The nine patterns the processor benchmark of the performance detection counts over a text.
#include <array>
#include <string>

namespace Game::Variants {

std::array<std::string, 9> variantsCopy();

} // namespace Game::Variants
