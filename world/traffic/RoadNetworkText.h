#pragma once
// The road-network text assets: the whole point array of a graph as the value encoding writes an
// untyped value, each point in full once and named by "$id"/"$ref" everywhere else.
#include <string>
#include <string_view>

#include "world/traffic/RoadPoint.h"

namespace Game::Traffic {

class RoadNetworkText {
public:
    // The type tag of the root and the types it is made of, known before any text is read, since
    // "$type" only ever names a registered type.
    static void RegisterTypes();

    // A graph's text nests four levels per point along the longest path its writer walks, so
    // a city's sidewalks go far deeper than stored values may; this still keeps the reader's stack
    // well inside a thread's.
    static constexpr int kMaxNesting = 2048;

    static std::string Write(const RoadPointList& points);

    // The graph of a text. When the text is not an array of road points (not JSON, another type, a
    // missing point, a link to a point outside the array, a position beyond float range), logs an
    // error naming `asset`, leaves `graph` empty and returns false. A line count below 1 is named
    // and read as 1.
    static bool Read(std::string_view text, const std::string& asset, RoadGraph& graph);
};

} // namespace Game::Traffic
