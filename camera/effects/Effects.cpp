/*
 * Lays short-lived offsets over the camera transform, frame by frame. The rotation effects keep
 * the last offset in diff and take it off before adding the new one, so turns made elsewhere
 * survive and nothing piles up; OnPlay must therefore clear diff. The spring effects instead add
 * their displacement to the current position and do not take it back. Every update returns early
 * without a camera, and the spring ones also without a positive mass.
 */
#include "camera/effects/Effects.h"

#include <algorithm>
#include <cmath>

#include "camera/effects/EffectManager.h"
#include "camera/effects/SmoothRandom.h"
#include "engine/scene/Transform.h"

namespace Game {

namespace Math = Engine::Math;
using Engine::Vector3;

void ShakeEffect::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam) return;
    size = Envelope(Size);
    const Vector3 shake = SmoothRandom::GetVector3(Speed) * size;
    Engine::Transform& t = cam->transform();
    // With 2 degrees left from the last frame and 3 wanted now, the camera turns by just 1.
    t.SetRotation(Math::Euler(t.eulerAngles() - diff + shake));
    diff = shake;
}

void NodEffect::OnPlay() {
    diff = 0.f;
    if (Engine::Camera* cam = Cam()) origPos = cam->transform().position();
}

void NodEffect::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam) return;
    Engine::Transform& t = cam->transform();
    size = Envelope(Angle);
    // The nod holds the position saved in OnPlay; during fade-out it eases from there to the
    // camera's current position, which avoids a jump at the end.
    currPos = fadeState == Game::FadeState::FadeOut
                  ? Interpolation::LerpS2(origPos, t.position(), fadeOutNormalized)
                  : origPos;
    const float d = std::sin(timeout * Speed) * size;
    t.SetPosition(currPos);
    Swing(t, d);
    diff = d;
}

void Yes::Swing(Engine::Transform& cam, float d) {
    const Vector3 e = cam.eulerAngles();
    cam.SetRotation(Math::Euler(e.x - diff + d, e.y, e.z));
}

void No::Swing(Engine::Transform& cam, float d) {
    const Vector3 e = cam.localEulerAngles();
    cam.SetLocalRotation(Math::Euler(e.x, e.y - diff + d, e.z));
}

void Stomp::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam || !spring.Valid()) return;
    const float d = spring.Calculate(Engine::Time::deltaTime());
    Engine::Transform& t = cam->transform();
    t.SetPosition(t.position() + Math::Up * d * SpringWeight(d));
}

void Fall::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam || !spring.Valid()) return;
    if (frameCounter > 0) {
        // Added straight to the velocity, once per frame and not scaled by time, before Calculate
        // so that this step already moves by it.
        spring.AddForce(Force);
        --frameCounter;
    }
    const float d = spring.Calculate(Engine::Time::deltaTime());
    // An impact at 5 gives a limit of 1, at 25 the full 2. Only the downward side is capped; a
    // rebound above the start has a negative d and passes min unchanged.
    DistanceMax = Math::Clamp01(ImpactVelocity / 10.f) * 2.f;
    Engine::Transform& t = cam->transform();
    t.SetPosition(t.position() - Math::Up * std::min(d, DistanceMax) * SpringWeight(d));
}

float FireKick::Kick() const {
    // With KickTime 0 this branch is skipped from timeout 0 on, so nothing divides by zero.
    if (timeout < KickTime) return Interpolation::LerpS2(0.f, KickAngle, timeout / KickTime);
    // The return phase has no length left once the kick fills the effect or the time is over.
    const float back = Length - KickTime;
    if (back <= 0.f || timeout >= Length) return 0.f;
    return Interpolation::LerpS(KickAngle, 0.f, (timeout - KickTime) / back);
}

void FireKick::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam) return;
    kickTimeout = timeout;
    const float k = Kick();
    Engine::Transform& t = cam->transform();
    const Vector3 e = t.eulerAngles();
    t.SetRotation(Math::Euler(e.x - diff - k, e.y, e.z));
    diff = -k;
}

void ExplosionCFX::OnPlay() {
    posSpring.Setup(Mass, Distance, Strength, Damping);
    diff = Vector3(0.f);
    // The direction is fixed at the start; later camera movement does not bend the throw.
    if (Engine::Camera* cam = Cam()) v0 = Math::Normalized(position - cam->transform().position());
}

void ExplosionCFX::OnUpdate() {
    Engine::Camera* cam = Cam();
    if (!cam || !posSpring.Valid()) return;
    const float d = posSpring.Calculate(Engine::Time::deltaTime());
    const float w = SpringWeight(d);
    if (fadeState != Game::FadeState::Full) size = Envelope(Size);
    Engine::Transform& t = cam->transform();
    const Vector3 shake = SmoothRandom::GetVector3(Speed) * size;
    t.SetRotation(Math::Euler(t.eulerAngles() - diff + shake));
    diff = shake;
    t.SetPosition(t.position() + v0 * d * w);
}

} // namespace Game
