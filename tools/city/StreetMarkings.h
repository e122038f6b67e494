#pragma once
// The paint on a road: lane lines, dashed centre lines, zebra crossings beside the junctions and the stop
// lines before them, for traffic keeping to the right.
#include <memory>

#include "tools/city/CityLayout.h"

namespace City {

// Over the asphalt by enough to stay in front of it across the street at the camera's depth precision;
// under any kerb.
inline constexpr float kPaintHeight = 0.02f;
std::shared_ptr<Mesh> PaintRoad(const Road& road, const CityPlan& plan);

} // namespace City
