#pragma once
// Assets read from a folder of the test's own for as long as it lives, for the traffic tests that load
// their road graphs from text.
#include "tests/support/ScratchAssets.h"

namespace TrafficTest {

using OwnAssets = Engine::Testing::ScratchAssetsFolder;

} // namespace TrafficTest
