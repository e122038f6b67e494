/*
 * Gathers the UI draw list into one mesh and a list of draw commands. Each item fills a scratch
 * mesh, shadow copies and then the graphic itself are appended, and the resulting index range
 * either extends the last command or starts a new one.
 */
#include "engine/ui/UiBatch.h"

#include <cmath>

#include "engine/scene/SceneObject.h"
#include "engine/ui/Effects.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace Engine {

void UiBatch::Build(const UiSystem& ui) {
    mesh_.Clear();
    commands_.clear();
    for (const UiDrawItem& item : ui.drawList()) {
        scratch_.Clear();
        item.graphic->Populate(scratch_, *item.rect, item.alpha);
        if (scratch_.indices.empty()) continue;
        size_t firstIndex = mesh_.indices.size();
        float pixelScale = std::sqrt(std::fabs(item.rect->cachedLocalToScreen().Determinant()));
        // Copies go into mesh_ first so they are drawn beneath the graphic; firstIndex was taken
        // before them, so they share its command.
        for (auto& c : item.graphic->gameObject().components())
            if (auto* effect = dynamic_cast<Shadow*>(c.get());
                effect && effect->enabled() && !c->destroying())
                effect->AddCopies(scratch_, mesh_, pixelScale);
        // Taken after the copies: with 8 vertices present, scratch indices 0 to 3 become 8 to 11.
        uint32_t base = static_cast<uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), scratch_.vertices.begin(), scratch_.vertices.end());
        for (uint32_t i : scratch_.indices)
            mesh_.indices.push_back(base + i);

        // Asked for after Populate, since Text settles its font there.
        const Texture2D* tex = item.graphic->mainTexture();
        uint32_t count = static_cast<uint32_t>(mesh_.indices.size() - firstIndex);
        if (!commands_.empty()) {
            UiDrawCommand& last = commands_.back();
            // Only the last command may grow; joining an earlier one would change the draw order.
            if (last.texture == tex && last.clipped == item.clipped &&
                (!item.clipped || last.clip == item.clip)) {
                last.indexCount += count;
                continue;
            }
        }
        commands_.push_back({tex, item.clip, item.clipped, static_cast<uint32_t>(firstIndex), count});
    }
}

} // namespace Engine
