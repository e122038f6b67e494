/*
 * Keeps the live effects in a table keyed by effect type plus the identity of the anchor object,
 * and makes missing ones from pooled templates on demand. Most operations resolve the key, check
 * the kind of effect, place it and then emit or play it; the stop operations only look in the
 * table. Without an anchor, one instance per type serves every caller. Before-return events in the
 * pool remove entries as effects go back, except for trailed ones, which StopTrailedEffect removes
 * itself. Registration and shutdown also maintain the two interface instances.
 */
#include "combat/effects/VisualEffectsManager.h"

#include <charconv>

#include "combat/effects/VfxKinds.h"
#include "core/pool/PoolManager.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace Game::Weapons {

namespace {

// Vectors no longer than this count as having no direction, and the effect keeps the rotation it
// had.
constexpr float kZeroDirection = 1e-5f;

bool IsNone(const std::string& key) { return key.empty() || key == VisualEffectsManager::NoneKey; }

float MainFarClip() {
    const Engine::Camera* camera = Engine::Camera::main();
    return camera ? camera->farClipPlane : 1000.f;
}

void AppendId(std::string& out, const Engine::Transform& anchor) {
    // The object's identity, as a signed decimal number.
    const auto id = static_cast<int64_t>(anchor.gameObject().instanceId());
    // Room enough for any 64-bit value: the longest, the most negative, takes 20 characters. No
    // terminator is written, hence the append by range.
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof(digits), id).ptr;
    out.append(digits, end);
}

} // namespace

VisualEffectsManager::~VisualEffectsManager() {
    // A second manager that goes away must not unregister the one in use.
    if (instance_ == this) instance_ = nullptr;
    IHitEffectEmitter::ClearInstance(this);
    IVisualEffects::ClearInstance(this);
}

VisualEffectsManager* VisualEffectsManager::Instance() {
    // May still return null when the scene has no manager, so callers check the result.
    if (!instance_) Initialisation();
    return instance_;
}

void VisualEffectsManager::Initialisation() {
    if (instance_) return;
    Engine::Runtime* runtime = Engine::Runtime::Current();
    VisualEffectsManager* found = runtime ? runtime->scene().FindObjectOfType<VisualEffectsManager>() : nullptr;
    if (!found) return;
    // Registered before the effects are made, so a call to Instance() from inside that work finds
    // this manager at once.
    found->Register();
    // Without a pool the PreInit packages are not made here, and later calls return early because
    // the instance is set. Such effects are then made at first use, through Resolve.
    if (!PoolManager::InstanceExists()) return;
    for (const InitPackage& package : found->VisualEffects)
        if (package.PreInit)
            if (BaseVFX* effect = GetPackagedEffect(package)) found->InitEffect(*effect, nullptr, false);
}

void VisualEffectsManager::Register() {
    instance_ = this;
    IHitEffectEmitter::SetInstance(this);
    IVisualEffects::SetInstance(this);
}

void VisualEffectsManager::OnCreate() {
    // The scene search chooses the manager, so with several in the scene the one registered may
    // not be this one.
    if (!instance_) Initialisation();
}

void VisualEffectsManager::OnDestroy() {
    if (instance_ == this) instance_ = nullptr;
    IHitEffectEmitter::ClearInstance(this);
    IVisualEffects::ClearInstance(this);
}

void VisualEffectsManager::Deinitialisation() {
    // Works on a copy because an action may erase its own entry from the list, as TriggerableVFX
    // does, which would upset a loop over the original.
    const std::vector<std::function<void()>> actions = OnDeinitializationAction;
    for (const auto& action : actions)
        if (action) action();
    // Gathered beforehand, since returning an effect runs its before-return event and removes its
    // entry from the table.
    const std::vector<BaseVFX*> live = GetAllInitedEffects();
    if (PoolManager::InstanceExists())
        for (BaseVFX* effect : live) PoolManager::Instance().ReturnToPool(effect);
    initedEffects.clear();
    // Unregistered last: the actions above reach the manager through Instance(), which would
    // otherwise search the scene and register one again.
    if (instance_ == this) instance_ = nullptr;
    IHitEffectEmitter::ClearInstance(this);
    IVisualEffects::ClearInstance(this);
}

// --- keys and the table -----------------------------------------------------------------------------------

std::string VisualEffectsManager::GetInitializationKey(const std::string& effectType, const Engine::Transform* parent) {
    // Type "Smoke" with an anchor whose identity is 42 gives "Smoke42"; without an anchor the key
    // is just "Smoke".
    std::string key = effectType;
    if (parent) AppendId(key, *parent);
    return key;
}

const std::string& VisualEffectsManager::KeyOf(const std::string& effectType, const Engine::Transform* anchor) {
    // Reuses one buffer to spare an allocation per lookup. The returned reference changes with the
    // next KeyOf call, so code that must hold on to a key uses GetInitializationKey instead.
    keyBuffer.assign(effectType);
    if (anchor) AppendId(keyBuffer, *anchor);
    return keyBuffer;
}

BaseVFX* VisualEffectsManager::GetPackagedEffect(const InitPackage& package) {
    Engine::SceneObject* object = package.InitiatingObject.get();
    return object ? object->GetComponent<BaseVFX>() : nullptr;
}

BaseVFX* VisualEffectsManager::FindInitedEffect(const std::string& initializationKey) const {
    auto it = initedEffects.find(initializationKey);
    return it == initedEffects.end() ? nullptr : it->second.get();
}

void VisualEffectsManager::AddInnited(const std::string& initializationKey, BaseVFX& effect) {
    // A duplicate key leaves the earlier entry in place and only logs the error.
    if (!initedEffects.emplace(initializationKey, &effect).second)
        Engine::Log::Error("VisualEffectsManager: the effect " + initializationKey + " is inited already");
}

std::vector<BaseVFX*> VisualEffectsManager::GetAllInitedEffects() const {
    std::vector<BaseVFX*> all;
    all.reserve(initedEffects.size());
    for (const auto& [key, ref] : initedEffects)
        if (BaseVFX* effect = ref.get()) all.push_back(effect);
    return all;
}

void VisualEffectsManager::ClearInitedEffect(const std::string& initializationKey) {
    if (BaseVFX* effect = FindInitedEffect(initializationKey)) effect->ClearVFX();
}

// --- making instances -------------------------------------------------------------------------------------

void VisualEffectsManager::InitEffect(const std::string& effectType, Engine::Transform* parent, bool asInitAnchor) {
    if (IsNone(effectType)) return;
    // One live instance per key: a second request for the same type and anchor makes nothing new.
    if (FindInitedEffect(KeyOf(effectType, parent))) return;
    for (const InitPackage& package : VisualEffects) {
        BaseVFX* effect = GetPackagedEffect(package);
        // The first package whose template carries the type wins. An unknown type falls out of the
        // loop without a message, and callers see it as a failed lookup.
        if (effect && effect->EffectType == effectType) {
            InitEffect(*effect, parent, asInitAnchor);
            return;
        }
    }
}

BaseVFX* VisualEffectsManager::InitEffect(BaseVFX& effectTemplate, Engine::Transform* parent, bool asInitAnchor) {
    if (!PoolManager::InstanceExists()) return nullptr;
    PoolManager& pool = PoolManager::Instance();
    BaseVFX* effect = pool.GetFromPool<BaseVFX>(effectTemplate);
    if (!effect) return nullptr;
    Engine::Transform& node = effect->transform();
    // With asInitAnchor the parent serves for the key and the return event alone, and the effect
    // does not follow it.
    if (parent && !asInitAnchor) node.SetParent(parent, false);
    // A pooled instance may still hold the pose of its last use. For a parented effect this puts
    // it at the parent's origin.
    node.SetLocalPosition(Engine::Vector3(0.f));
    node.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    const std::string key = GetInitializationKey(effect->EffectType, parent);
    AddInnited(key, *effect);
    const bool trailed = dynamic_cast<TrailedVFX*>(effect) != nullptr;
    // Trailed effects leave before the events are added: StopTrailedEffect frees their key and
    // returns them after a delay, so that a trail can outlast its nozzle.
    if (trailed) return effect;
    // The events hold references, not raw pointers, because the effect or manager may be gone when
    // they fire.
    Engine::Ref<BaseVFX> instance(effect);
    // When the parent goes back to the pool, its effect is sent back too instead of staying
    // attached to it.
    if (parent)
        pool.AddBeforeReturnEvent(&parent->gameObject(), PoolEvent(effect, [instance](Engine::SceneObject&) {
                                      if (BaseVFX* e = instance.get())
                                          if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(e);
                                  }));
    Engine::Ref<VisualEffectsManager> manager(this);
    // Frees the key whenever the effect returns, whoever returns it; otherwise the table would
    // keep handing out an instance that is already back in the pool.
    pool.AddBeforeReturnEvent(&effect->gameObject(), PoolEvent(&effect->gameObject(), [manager, key](Engine::SceneObject&) {
                                  if (VisualEffectsManager* m = manager.get()) m->RemovInited(key);
                              }));
    return effect;
}

BaseVFX* VisualEffectsManager::Resolve(const std::string& effectType, Engine::Transform* anchor, bool asInitAnchor) {
    if (BaseVFX* live = FindInitedEffect(KeyOf(effectType, anchor))) return live;
    InitEffect(effectType, anchor, asInitAnchor);
    // The key is built again because InitEffect may have rewritten the shared buffer. The result
    // is null if no template has this type or there is no pool.
    return FindInitedEffect(KeyOf(effectType, anchor));
}

void VisualEffectsManager::ReturnMisfit(BaseVFX& effect, const std::string& initializationKey) {
    // The entry goes before the instance, so no lookup can find it once it is back in the pool.
    RemovInited(initializationKey);
    if (PoolManager::InstanceExists()) PoolManager::Instance().ReturnToPool(&effect);
}

// --- operations -------------------------------------------------------------------------------------------

void VisualEffectsManager::EmitTracerEffect(const std::string& tracerType, const Engine::Vector3& position,
                                            const Engine::Vector3& shotDirection, float traceLength) {
    if (IsNone(tracerType)) return;
    auto* tracer = dynamic_cast<TracerVFX*>(Resolve(tracerType, nullptr, false));
    if (!tracer) return;
    // A length of zero or less means an open-ended shot, which runs to the camera's far plane.
    // With that at 500 and a particle speed of 250, the particle lives 2 seconds.
    if (traceLength <= 0.f) traceLength = MainFarClip();
    Engine::Transform& node = tracer->transform();
    node.SetPosition(position);
    if (Engine::Math::Magnitude(shotDirection) > kZeroDirection) node.SetForward(shotDirection);
    tracer->EmitTrace(traceLength);
}

void VisualEffectsManager::EmitHitEffect(const std::string& effectType, const Engine::Vector3& hitPosition,
                                         const Engine::Vector3& hitDirection, bool isCritical) {
    if (IsNone(effectType)) return;
    auto* hit = dynamic_cast<ExtendedVFX*>(Resolve(effectType, nullptr, false));
    if (!hit) return;
    Engine::Transform& node = hit->transform();
    node.SetPosition(hitPosition);
    // Faces back against the incoming hit, so a hit travelling down sprays upwards.
    if (Engine::Math::Magnitude(hitDirection) > kZeroDirection) node.SetForward(-hitDirection);
    // A critical hit draws from the extended packs if there are any.
    hit->EmitVFX(-1, BaseVFX::DefaultLifeTime, isCritical);
}

void VisualEffectsManager::EmitExplosionEffect(const std::string& effectType, const Engine::Vector3& position,
                                               const Engine::Vector3& upDirection) {
    if (IsNone(effectType)) return;
    BaseVFX* effect = Resolve(effectType, nullptr, false);
    if (!effect) return;
    Engine::Transform& node = effect->transform();
    node.SetPosition(position);
    if (Engine::Math::Magnitude(upDirection) > kZeroDirection)
        node.SetRotation(Engine::Math::FromToRotation(Engine::Math::Up, upDirection));
    effect->EmitVFX();
}

void VisualEffectsManager::EmitParentedEffect(const std::string& effectType, Engine::Transform& parrent) {
    if (IsNone(effectType)) return;
    if (BaseVFX* effect = Resolve(effectType, &parrent, false)) effect->EmitVFX();
}

void VisualEffectsManager::PlayLinedEffect(const std::string& effectType, Engine::Transform& parent,
                                           const Engine::Vector3& direction, float length) {
    if (IsNone(effectType)) return;
    if (auto* lined = dynamic_cast<LinedVFX*>(Resolve(effectType, &parent, false)))
        lined->PlayVFX(parent.position(), direction, length);
}

void VisualEffectsManager::PlayTrailedEffect(const std::string& trailType, Engine::Transform& customNozzle) {
    if (IsNone(trailType)) return;
    BaseVFX* effect = Resolve(trailType, &customNozzle, false);
    if (!effect) return;
    if (!dynamic_cast<TrailedVFX*>(effect)) {
        // Looked up under the same key it was made with; returning it keeps an unusable effect
        // from staying on the nozzle.
        ReturnMisfit(*effect, GetInitializationKey(trailType, &customNozzle));
        return;
    }
    effect->PlayVFX();
}

void VisualEffectsManager::StopTrailedEffect(const std::string& trailType, Engine::Transform& customNozzle) {
    if (IsNone(trailType)) return;
    // An owned copy, since the key is still needed for the removal below.
    const std::string key = GetInitializationKey(trailType, &customNozzle);
    auto* trail = dynamic_cast<TrailedVFX*>(FindInitedEffect(key));
    if (!trail) return;
    // Detached so that the fading trail no longer moves with the nozzle.
    if (trail->UnparentOnStop) trail->transform().SetParent(nullptr, true);
    trail->StopVFX(trail->ClearTrailImmediately);
    // The key is free at once, so the next play on this nozzle starts a fresh trail while this one fades.
    RemovInited(key);
    if (!PoolManager::InstanceExists()) return;
    PoolManager& pool = PoolManager::Instance();
    Engine::Ref<TrailedVFX> fading(trail);
    // Clears the trail when the instance goes back, so that its next user does not begin with an
    // old streak.
    pool.AddBeforeReturnEvent(&trail->gameObject(), PoolEvent(trail, [fading](Engine::SceneObject&) {
                                  if (TrailedVFX* t = fading.get()) t->StopVFX(true);
                              }));
    // At the default lifetime the instance returns after 5 seconds, which must be long enough for
    // the trail to fade.
    pool.ReturnToPoolWithDelay(trail, trail->TrailIndependentLifetime);
}

void VisualEffectsManager::PlayPhasedEffect(const std::string& effectType, const std::string& phase,
                                            Engine::Transform& parent) {
    if (IsNone(effectType)) return;
    BaseVFX* effect = Resolve(effectType, &parent, false);
    if (!effect) return;
    auto* phased = dynamic_cast<PhasedVFX*>(effect);
    if (!phased) {
        ReturnMisfit(*effect, GetInitializationKey(effectType, &parent));
        return;
    }
    // Repeating the current phase does nothing, so this may be called every frame.
    phased->PlayVFX(phase);
}

void VisualEffectsManager::PlayParentedEffect(const std::string& effectType, Engine::Transform& parrent) {
    if (IsNone(effectType)) return;
    if (BaseVFX* effect = Resolve(effectType, &parrent, false)) effect->PlayVFX();
}

void VisualEffectsManager::PlayEffect(const std::string& effectType, Engine::Transform& initAnchor) {
    PlayEffect(effectType, initAnchor, initAnchor.position(), initAnchor.forward());
}

void VisualEffectsManager::PlayEffect(const std::string& effectType, Engine::Transform& initAnchor,
                                      const Engine::Vector3& position, const Engine::Vector3& direction) {
    if (IsNone(effectType)) return;
    // The anchor only identifies the instance, which stays where it is placed below while the
    // anchor moves on. Another call with the same anchor moves and replays that instance.
    BaseVFX* effect = Resolve(effectType, &initAnchor, true);
    if (!effect) return;
    Engine::Transform& node = effect->transform();
    node.SetPosition(position);
    if (Engine::Math::Magnitude(direction) > kZeroDirection) node.SetForward(direction);
    effect->PlayVFX();
}

void VisualEffectsManager::StopEffect(const std::string& effectType, Engine::Transform& initAnchor) {
    if (IsNone(effectType)) return;
    // Looks up without making: stopping an effect that was never started must not create one. The
    // stopped effect keeps its entry for the next play.
    if (BaseVFX* effect = FindInitedEffect(KeyOf(effectType, &initAnchor))) effect->StopVFX();
}

void VisualEffectsManager::StopEffect(const std::string& effectType) {
    if (IsNone(effectType)) return;
    // The bare type is the key of the shared, anchorless instance; anchored ones of the same type
    // go on playing.
    if (BaseVFX* effect = FindInitedEffect(effectType)) effect->StopVFX();
}

} // namespace Game::Weapons
