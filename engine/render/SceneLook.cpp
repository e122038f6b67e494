/*
 * Copies the component's values into the scene's RenderSettings once, on creation; changing the
 * fields afterwards has no effect on the settings, which code can still change directly.
 */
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
    s.sky = sky;
    s.skyZenithColor = skyZenithColor;
    s.skyHorizonColor = skyHorizonColor;
    s.skyGroundColor = skyGroundColor;
    s.sunSize = sunSize;
    s.skyCloudCover = skyCloudCover;
}

} // namespace Engine
