#pragma once
// Levels of detail: renderers grouped by level, finest first, each level shown while the group's height
// on screen (a fraction of the view's height, scaled by the quality's LOD bias) is at least its
// threshold; below the last threshold nothing is drawn. A band of 10% around each threshold keeps a group
// hovering at a boundary from flickering, and with cross-fading the outgoing level dissolves into the
// incoming one over fadeDuration seconds of game time. The render system updates every enabled group
// once a frame from the main camera.
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Ref.h"

namespace Engine {

class Camera;

enum class LODFadeMode { None, CrossFade };

struct LOD {
    // Shown while the group's screen height is at least this (0..1 of the view's height).
    float screenRelativeTransitionHeight = 0.f;
    std::vector<Ref<Renderer>> renderers;

    template <class B> static void Describe(B& t) {
        t.Field("screenRelativeTransitionHeight", &LOD::screenRelativeTransitionHeight);
        t.Field("renderers", &LOD::renderers);
    }
};

class LODGroup : public Component {
    VANTAGE_COMPONENT("LODGroup")
public:
    static constexpr float kHysteresis = 0.1f;

    std::vector<LOD> lods;
    LODFadeMode fadeMode = LODFadeMode::CrossFade;
    float fadeDuration = 0.25f;
    // The group's centre and size in its object's axes; a size of 0 is taken from its renderers' bounds.
    Vector3 localReferencePoint{0.f};
    float size = 0.f;

    // The level drawn (-1: none, the group is too small on screen or not yet seen by a camera).
    int currentLOD() const;
    // The level dissolving away during a cross-fade, else -1.
    int fadingLOD() const { return fading_; }
    float fadeProgress() const { return fadeProgress_; }
    float lastScreenHeight() const { return lastHeight_; }
    int switches() const { return switches_; }

    // Shows only that level from now on; -1 goes back to choosing by screen size.
    void ForceLOD(int index);
    // Sets size and localReferencePoint around the renderers of every level.
    void RecalculateBounds();
    float ScreenRelativeHeight(const Camera& camera, float lodBias) const;
    // The level for a screen height: the first whose threshold it reaches (lods.size() for none), holding
    // `current` (-1: none yet) while the height stays within the band around its thresholds.
    static int SelectLevel(const std::vector<LOD>& lods, float height, int current, float hysteresis);

    // The render system's step: choose the level, advance the fade, show and hide the renderers.
    void UpdateLOD(const Camera& camera, float lodBias, float dt);

    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("lods", &LODGroup::lods);
        t.Field("fadeMode", &LODGroup::fadeMode);
        t.Field("fadeDuration", &LODGroup::fadeDuration);
        t.Field("localReferencePoint", &LODGroup::localReferencePoint);
        t.Field("size", &LODGroup::size);
    }

private:
    void Apply();
    void ShowAll();
    int current_ = -1; // 0 .. lods.size() (lods.size(): nothing drawn); -1 before the first update
    int fading_ = -1;
    float fadeProgress_ = 1.f;
    float lastHeight_ = 0.f;
    int forced_ = -1;
    int switches_ = 0;
};

} // namespace Engine

VANTAGE_ENUM_NAMES(Engine::LODFadeMode, {Engine::LODFadeMode::None, "None"},
                   {Engine::LODFadeMode::CrossFade, "CrossFade"})
