#pragma once
// Where the hero and the camera ended up, as JSON: what the scripted end-to-end runs check.
#include <string>

namespace Vantage {

// Writes the report for the runtime's current scene; false, with an error line naming the path, when the
// file cannot be written in full.
bool WriteHeroReport(const std::string& path);

} // namespace Vantage
