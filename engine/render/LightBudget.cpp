/*
 * Chooses which point and spot lights to draw and packs them for the shader. Select filters out
 * lights that cannot matter, ranks the rest by Importance and keeps the best within the budget;
 * Pack then writes those into the block. The chosen lights are held as plain pointers, so they
 * must stay alive between the two calls.
 */
#include "engine/render/LightBudget.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

float LightBudget::Importance(const Light& light, const Vector3& eye) {
    const float brightness = light.intensity * std::max({light.color.r, light.color.g, light.color.b});
    const float r2 = light.range * light.range;
    const float d2 = Math::SqrMagnitude(light.transform().position() - eye);
    // Full brightness at the light itself, half at a distance equal to the range; with range 10, a
    // distance of 20 leaves 100 / 500, or 0.2.
    return r2 > 0.f ? brightness * r2 / (r2 + d2) : 0.f;
}

int LightBudget::Select(const std::vector<Light*>& lights, const Frustum& frustum, const Vector3& eye,
                        int budget) {
    candidates_.clear();
    chosen_.clear();
    for (size_t i = 0; i < lights.size(); ++i) {
        Light* l = lights[i];
        if (l->type == LightType::Directional || l->range <= 0.f || l->intensity <= 0.f) continue;
        const Bounds reach{l->transform().position(), Vector3(l->range)};
        if (!frustum.Intersects(reach)) continue;
        candidates_.push_back({Importance(*l, eye), static_cast<int>(i), l});
    }
    std::sort(candidates_.begin(), candidates_.end(), [](const Candidate& a, const Candidate& b) {
        if (a.importance != b.importance) return a.importance > b.importance;
        // Equal lights keep their list order, which std::sort alone does not promise.
        return a.index < b.index;
    });
    const size_t n =
        std::min(candidates_.size(), static_cast<size_t>(std::clamp(budget, 0, kMaxShaderLights)));
    for (size_t i = 0; i < n; ++i)
        chosen_.push_back(candidates_[i].light);
    // Counts the lights that passed the filters, not just those within the budget.
    return static_cast<int>(candidates_.size());
}

void LightBudget::Pack(LightBlock& out) const {
    const int n = static_cast<int>(chosen_.size());
    for (int i = 0; i < n; ++i) {
        const Light& l = *chosen_[static_cast<size_t>(i)];
        const Vector3 p = l.transform().position();
        out.positionRange[i] = Vector4(p, l.range);
        const Color c = l.color;
        // -2 lies below any real cosine, so it marks a light without a cone.
        float cosOuter = -2.f, cosInner = -2.f;
        if (l.type == LightType::Spot) {
            const float outer = std::clamp(l.spotAngle, 1.f, 179.f) * 0.5f;
            // Half angles: 30 and 20 degrees become 15 and 10. An inner angle of 40 is held to
            // 14.5, keeping the two cosines apart; the 1 degree minimum above keeps this upper
            // limit from going negative.
            const float inner = std::clamp(l.innerSpotAngle * 0.5f, 0.f, outer - 0.5f);
            cosOuter = std::cos(glm::radians(outer));
            cosInner = std::cos(glm::radians(inner));
        }
        out.colorCone[i] = Vector4(c.r * l.intensity, c.g * l.intensity, c.b * l.intensity, cosOuter);
        out.spot[i] = Vector4(l.direction(), cosInner);
    }
    out.count[0] = n;
}

} // namespace Engine
