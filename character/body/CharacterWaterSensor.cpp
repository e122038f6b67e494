/*
 * Compares the water height with the position of one HitEntity at a slowed rate, then drowns it or
 * marks it as out of the water and switches the swim effect. Init supplies the entity, and the
 * base sensor supplies the water height.
 */
#include "character/body/CharacterWaterSensor.h"

#include "combat/VisualEffectsService.h"
#include "engine/scene/SceneObject.h"

namespace Game {

CharacterWaterSensor::CharacterWaterSensor() : slowUpdateProc([this] { SlowUpdate(); }, slowUpdateTime) {}

void CharacterWaterSensor::OnCreate() {
    WaterSensor::OnCreate();
}

void CharacterWaterSensor::OnPhysicsStep() {
    WaterSensor::OnPhysicsStep();
    slowUpdateProc.ProceedOnFixedUpdate();
}

void CharacterWaterSensor::Init(HitEntity* hitEntity) {
    WaterSensor::Init();
    currentHitEntity = hitEntity;
}

void CharacterWaterSensor::SlowUpdate() {
    // Before Init there is nobody to drown.
    HitEntity* entity = currentHitEntity.get();
    if (!entity) return;
    const float h = entity->transform().position().y;
    // With the entity at height 10 and a depth of 1.6, drowning starts once the water reaches
    // 11.6.
    if (waterHeight >= h + DepthForDrowning)
        entity->Drowning(waterHeight - DepthForDrowning, 1.f);
    else
        entity->IsInWater = false;
    WaterEffects();
}

void CharacterWaterSensor::WaterEffects() {
    HitEntity* entity = currentHitEntity.get();
    Weapons::IVisualEffects* effects = Weapons::IVisualEffects::Instance();
    if (!entity || !effects) return;
    Engine::Transform& anchor = transform();
    // The effect starts in much shallower water than drowning does: 0.2 above the entity's
    // position against 1.6 by default.
    if (waterHeight >= entity->transform().position().y + kSwimEffectDepth) {
        const Engine::Vector3 p = anchor.position();
        Engine::Vector3 facing = anchor.forward();
        facing.y = 0.f;
        effects->PlayEffect(SwimEffect, anchor, Engine::Vector3(p.x, waterHeight, p.z), facing);
    } else {
        effects->StopEffect(SwimEffect, anchor);
    }
}

} // namespace Game
