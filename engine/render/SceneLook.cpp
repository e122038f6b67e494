#include "engine/render/SceneLook.h"

namespace Engine {

void SceneLook::OnCreate() {
    RenderSettings& s = RenderSettings::Of(scene());
    s.ambientLight = ambientLight;
    s.fog = fog;
    s.fogMode = fogMode;
    s.fogColor = fogColor;
    s.fogDensity = fogDensity;
    s.fogStartDistance = fogStartDistance;
    s.fogEndDistance = fogEndDistance;
}

} // namespace Engine
