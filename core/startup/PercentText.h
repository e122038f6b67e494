#pragma once
// Texts of the progress displays.
#include <string>

namespace Game::PercentText {

// "76%".
std::string Whole(int percent);
// The value in the general form of a 32-bit real (up to 7 significant digits, not rounded to whole
// percent) followed by "%": 23.45 gives "23.45%".
std::string General(float percent);

} // namespace Game::PercentText
