#pragma once
// The city's pictures: facade atlases and the tiles of the ground it stands on.
#include "tools/city/Canvas.h"
#include "tools/city/FacadeAtlas.h"

namespace City {

const char* FacadeName(Facade facade);
Canvas PaintFacade(Facade facade);

// Ground tiles, each meant to repeat every TileMetres of its name.
inline constexpr float kAsphaltTileMetres = 4.f, kPavingTileMetres = 2.f, kPromenadeTileMetres = 2.4f,
                       kGrassTileMetres = 4.f;
Canvas PaintAsphalt();
Canvas PaintPaving();
Canvas PaintPromenade();
Canvas PaintGrass();

} // namespace City
