/*
 * Builds the place and text of an error line for a rejected entry and logs it.
 */
#include "engine/input/LoadReport.h"

#include "engine/platform/Log.h"

namespace Engine {

std::string LoadReport::Place(int line) const {
    return line > 0 ? file_ + ":" + std::to_string(line) : file_;
}

void LoadReport::LeftOut(const std::string& pointer, const std::string& where, const std::string& what,
                         const std::string& outcome) const {
    // An empty `where` drops its colon too: "a.json:12: what; left out".
    Log::Error(Place(LineOf(pointer)) + ": " + (where.empty() ? "" : where + ": ") + what + "; " + outcome);
}

} // namespace Engine
