/*
 * Fades the materials of reported occluders and returns them to their earlier alpha when the
 * reports stop. UpdateObject registers an object or refreshes its timer, and Step, run once per
 * frame, ages the timers and moves the material alphas. The lists objects and materials_ are
 * joined by the material pointer, so a material's entries must leave both together. RestoreAll
 * writes the original alphas back on destruction and on quit, since a changed shared material can
 * outlive the manager.
 */
#include "camera/modes/TransparencyManager.h"

#include <algorithm>
#include <cmath>

#include "camera/modes/CameraInstance.h"
#include "camera/utils/SmoothDamp.h"
#include "engine/render/MeshRenderer.h"
#include "engine/time/Clock.h"

namespace Game {

namespace {

// Null when the object, its renderer or its material is absent, which callers take as nothing to
// fade.
std::shared_ptr<Engine::Material> SharedMaterialOf(const Engine::SceneObject* obj) {
    if (!obj) return nullptr;
    const Engine::MeshRenderer* renderer = obj->GetComponent<Engine::MeshRenderer>();
    return renderer ? renderer->sharedMaterial : nullptr;
}

void SetMaterialAlpha(Engine::Material& material, float alpha) {
    material.color.a = alpha;
}

} // namespace

TransparencyManager::~TransparencyManager() {
    if (instance_ == this) instance_ = nullptr;
}

// Tries the cached pointer, then the scene, and creates a manager only when both fail; the result
// is cached for later calls.
TransparencyManager* TransparencyManager::Instance() {
    if (instance_) return instance_;
    if (Engine::Runtime* rt = Engine::Runtime::Current())
        if (auto* found = rt->scene().FindObjectOfType<TransparencyManager>()) return instance_ = found;
    return instance_ = CameraInstance::CreateInstance<TransparencyManager>("TransparencyManager");
}

void TransparencyManager::OnCreate() {
    // The first manager created keeps the role; a later one does not replace it.
    if (!instance_) instance_ = this;
}

void TransparencyManager::OnDestroy() {
    RestoreAll();
    if (instance_ == this) instance_ = nullptr;
}

void TransparencyManager::OnApplicationQuit() {
    RestoreAll();
}

float TransparencyManager::GetAlpha(const Engine::SceneObject* obj) {
    const std::shared_ptr<Engine::Material> material = SharedMaterialOf(obj);
    return material ? material->color.a : 1.f;
}

void TransparencyManager::SetAlpha(Engine::SceneObject* obj, float alpha) {
    if (const std::shared_ptr<Engine::Material> material = SharedMaterialOf(obj))
        SetMaterialAlpha(*material, alpha);
}

TransparencyManager::MaterialFade* TransparencyManager::FindMaterial(const Engine::Material* material) {
    for (MaterialFade& m : materials_)
        if (m.material.get() == material) return &m;
    return nullptr;
}

bool TransparencyManager::IsTracked(const Engine::SceneObject* obj) const {
    // The address alone could match a new object placed where a destroyed one was, so the
    // reference has to agree as well.
    return std::any_of(objects.begin(), objects.end(),
                       [obj](const TransObject& o) { return o.key == obj && o.obj.get() == obj; });
}

void TransparencyManager::UpdateObject(Engine::SceneObject* obj) {
    std::shared_ptr<Engine::Material> material = SharedMaterialOf(obj);
    // Nothing to fade: an object without a material would only come back to where it is.
    if (!material) return;
    for (TransObject& o : objects) {
        if (o.key != obj || o.obj.get() != obj) continue;
        o.fadeIn = true;
        // Each report gives the object another 0.1 s of blocking, so a short gap between reports
        // does not start a fade-back.
        o.fadeoutTimer = 0.f;
        return;
    }
    // A material already faded by another occluder keeps the alpha it had before that fade.
    MaterialFade* fade = FindMaterial(material.get());
    // The pointer is good only until materials_ changes again, so it is used up on the next line.
    if (!fade) fade = &materials_.emplace_back(MaterialFade{material, material->color.a});
    objects.push_back(TransObject{obj, obj, material, fade->originalAlpha, true, 0.f});
}

void TransparencyManager::OnFrame() {
    Step(Engine::Time::deltaTime());
}

void TransparencyManager::Step(float dt) {
    for (TransObject& o : objects) {
        o.fadeoutTimer += dt;
        // A destroyed object stops blocking at once; materials_ still owns the material, so its
        // alpha can be brought back.
        if (o.fadeoutTimer > fadeoutTimerMax || !o.obj) o.fadeIn = false;
    }
    // One step per material, so shared ones are neither faded twice nor brought back while another
    // of their occluders still blocks.
    for (auto it = materials_.begin(); it != materials_.end(); ++it) {
        Engine::Material& material = *it->material;
        // One blocking object is enough to keep a shared material faded.
        const bool blocking = std::any_of(objects.begin(), objects.end(), [&](const TransObject& o) {
            return o.material.get() == &material && o.fadeIn;
        });
        const float a = material.color.a;
        if (blocking) {
            SetMaterialAlpha(material,
                             Smooth::Damp(a, TransparencyMax, fadeVelocity, TransparencyFadeIn, dt));
            continue;
        }
        const float original = it->originalAlpha;
        const float b = Smooth::Damp(a, original, fadeVelocity, TransparencyFadeOut, dt);
        // With an original alpha of 1, a smoothed 0.99995 is within 0.0001 and snaps to exactly 1,
        // which ends the tracking.
        if (std::fabs(b - original) < kRestoredTolerance) {
            SetMaterialAlpha(material, original);
            // Goes before the erase below: the predicate uses a reference to the material, which
            // the entry in materials_ keeps alive.
            std::erase_if(objects, [&](const TransObject& o) { return o.material.get() == &material; });
            // Erasing invalidates the loop's iterator, so the step has to end here.
            materials_.erase(it);
            return; // the others wait for the next frame
        }
        SetMaterialAlpha(material, b);
    }
}

// Jumps straight to the original alphas without smoothing. With both lists emptied a second call
// does nothing, so quitting and then being destroyed is harmless.
void TransparencyManager::RestoreAll() {
    for (MaterialFade& m : materials_)
        SetMaterialAlpha(*m.material, m.originalAlpha);
    materials_.clear();
    objects.clear();
}

} // namespace Game
