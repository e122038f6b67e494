/*
 * Registers an enabled filter with the scene's render system; OnDisable tolerates the system being
 * absent, while OnEnable asks for it outright.
 */
#include "engine/render/ImageFilter.h"

#include "engine/render/Display.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/Scene.h"

namespace Engine {

bool ImageFilter::Supported() {
    return Display::Current() != nullptr;
}

void ImageFilter::OnEnable() {
    scene().System<RenderSystem>().AddImageFilter(this);
}

void ImageFilter::OnDisable() {
    if (auto* s = scene().FindSystem<RenderSystem>()) s->RemoveImageFilter(this);
}

} // namespace Engine
