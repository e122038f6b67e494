#pragma once
// Scene data cannot name an image's own "type" (the key names the component), so the bars that
// start-up drives are made fills here.
#include "engine/ui/Image.h"

namespace Game {

inline void MakeFill(Engine::Image* bar) {
    if (bar && bar->type != Engine::ImageType::Filled) {
        bar->type = Engine::ImageType::Filled;
        bar->fillMethod = Engine::FillMethod::Horizontal;
    }
}

} // namespace Game
