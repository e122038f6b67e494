#pragma once
// Where the hero and the camera ended up, as JSON: what the scripted end-to-end runs check.
#include <string>

namespace Vantage {

// Writes the report for the runtime's current scene; logs an error when the file cannot be written.
void WriteHeroReport(const std::string& path);

} // namespace Vantage
