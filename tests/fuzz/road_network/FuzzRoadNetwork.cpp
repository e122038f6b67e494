// Reads the input as a road-network text; what reads is driven along its lanes and routes and written
// back, and the written text must read again to the same text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/platform/Log.h"
#include "world/TrafficManager.h"
#include "world/traffic/RoadNetworkText.h"

namespace {

using Game::Traffic::RoadGraph;
using Game::Traffic::RoadNetworkText;
using Game::Traffic::RoadPoint;

void Drive(const RoadGraph& graph) {
    Game::Traffic::TrafficManager traffic; // the lane questions need no scene
    traffic.SeedRandom(1);
    for (const auto& p : graph.points())
        for (const auto& link : p->RoadLinks)
            for (int line = 1; line <= std::min(p->LineCount, 4); ++line) {
                Engine::Vector3 start, end;
                traffic.CalcTargetPoint(*p, *link.Link, line, start, end);
                traffic.CalcTargetSidewalkPoint(*p, *link.Link, line, start, end);
            }
    if (graph.empty() || graph.points().front()->RoadLinks.empty()) return;
    RoadPoint* from = graph.points().front().get();
    RoadPoint* to = from->LinkAt(0);
    int line = 1;
    for (int step = 0; step < 64; ++step) {
        traffic.GetNextRoute(from, to, line);
        if (!from || !to || line < 1 || line > std::max(1, to->LineCount)) std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const bool quiet = [] {
        Engine::Log::SetConsoleEnabled(std::getenv("FUZZ_LOG") !=
                                       nullptr); // FUZZ_LOG=1 shows why a text is refused
        return true;
    }();
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    RoadGraph graph;
    if (!RoadNetworkText::Read(text, "fuzz", graph)) {
        if (!graph.empty()) std::abort(); // a refused text leaves nothing behind
        return 0;
    }
    Drive(graph);
    const std::string written = RoadNetworkText::Write(graph.points());
    RoadGraph again;
    if (!RoadNetworkText::Read(written, "fuzz (written)", again)) std::abort();
    if (again.size() != graph.size() || RoadNetworkText::Write(again.points()) != written) std::abort();
    return 0;
}
