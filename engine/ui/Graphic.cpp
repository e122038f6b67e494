/*
 * Gives drawable components a RectTransform when they have none, and multiplies colour, tint and
 * the caller's alpha into one packed vertex colour.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform* Graphic::rectTransform() const {
    return GetComponent<RectTransform>();
}

uint32_t Graphic::VertexColor(float alpha) const {
    return PackColor({color.r * tint.r, color.g * tint.g, color.b * tint.b, color.a * tint.a * alpha});
}

void Graphic::OnCreate() {
    if (!GetComponent<RectTransform>()) gameObject().AddComponent<RectTransform>();
}

} // namespace Engine
