/*
 * Draws one rope shot as a small state machine. A shoot method sets the target and turns the rope
 * to it, Shoot builds the spiral and starts the clock, and OnFrame then goes from increasing
 * through straightening to decreasing, which holds a hit on its target until Decrease or Disable
 * is called. The transform is put at the hand and turned to the target in each active frame, so
 * the line's points can stay in local axes with z along the rope.
 */
#include "character/powers/Rope.h"

#include "engine/scene/Transform.h"
#include "engine/time/Clock.h"

namespace RopeNamespace {

namespace Math = Engine::Math;
using Engine::Vector3;

namespace {
float Now() { return static_cast<float>(Engine::Time::time()); }
} // namespace

void Rope::Setup() {
    // The body runs once, from OnEnable or from the first shot, so a rope can be shot before it
    // was enabled.
    if (setUp_) return;
    setUp_ = true;
    state = State::disabled;
    lr = GetComponent<Engine::LineRenderer>();
    if (Engine::LineRenderer* line = lr.get()) {
        mat = line->sharedMaterial;
        line->useWorldSpace = false;
        line->SetEnabled(false);
    }
    maker.emplace(kPhiSpeed, kMaxRadius, kMaxSpiralLength, kAxialStep);
}

void Rope::OnEnable() {
    Setup();
}

Vector3 Rope::Hand() const {
    const Engine::SceneObject* hook = HookPlaceholder.get();
    return hook ? hook->transform().position() : transform().position();
}

Vector3 Rope::target() const {
    if (const Engine::SceneObject* node = movingTarget.get()) return node->transform().position() + offset;
    return staticTarget;
}

bool Rope::RopeEnabled() const {
    const Engine::LineRenderer* line = lr.get();
    return line && line->enabled();
}

void Rope::Face(const Vector3& point) {
    Engine::Transform& self = transform();
    self.SetPosition(Hand());
    const Vector3 to = point - self.position();
    // Nothing to face at the hand itself.
    if (Math::SqrMagnitude(to) > 1e-8f) self.SetRotation(Math::LookRotation(to));
}

void Rope::ShootTarget(const Vector3& point, float incTime, float strTime, bool) {
    Setup();
    Face(point);
    // target() prefers a moving target, so an old one has to go before the static point counts.
    movingTarget.reset();
    if (Math::Distance(Hand(), point) <= kMinShotDistance) return;
    failShoot = false;
    staticTarget = point;
    Shoot(incTime, strTime);
}

void Rope::ShootMovingTarget(Engine::SceneObject& node, const Vector3& newOffset, float incTime, float strTime,
                             bool) {
    Setup();
    movingTarget = &node;
    offset = newOffset;
    failShoot = false;
    Face(target());
    Shoot(incTime, strTime);
}

void Rope::ShootFail(const Vector3& direction, float maxDistance, float incTime, float strTime, bool) {
    Setup();
    failShoot = true;
    // The target stays maxDistance ahead of the hand, along the shot.
    movingTarget = &gameObject();
    offset = direction * maxDistance;
    Face(Hand() + offset);
    Shoot(incTime, strTime);
}

void Rope::Shoot(float incTime, float strTime) {
    increasingTime = incTime;
    straighteningTime = strTime;
    Engine::LineRenderer* line = lr.get();
    // Reads target(), so the callers must set the target fields first.
    const float d = Math::Distance(Hand(), target());
    if (maker) {
        const std::vector<Vector3>& spiral = maker->CreateCurve(d);
        if (line) line->SetPositions(spiral);
    }
    startTime = Now();
    state = State::increasing;
    // Set before the line is shown, so the last shot's progress doesn't flash up.
    SetRopeExpandProgress(0.f);
    if (line) line->SetEnabled(true);
}

void Rope::Decrease() {
    state = State::dragDecreasing;
    // Restarts the clock so that the shrinking is timed from this call, not from the shot.
    startTime = Now();
}

void Rope::Disable() {
    state = State::disabled;
    if (Engine::LineRenderer* line = lr.get()) line->SetEnabled(false);
}

void Rope::SetRopeExpandProgress(float n) {
    if (Engine::Material* m = mat.get()) m->SetFloat(kProgressProperty, n);
}

void Rope::OnFrame() {
    if (state == State::disabled) return;
    Face(target());
    Engine::LineRenderer* line = lr.get();
    const float now = Now();
    switch (state) {
    case State::increasing:
        t = increasingTime > 0.f ? Math::Clamp01((now - startTime) / increasingTime) : 1.f;
        SetRopeExpandProgress(t);
        if (t >= 1.f) state = State::straightening;
        break;
    case State::straightening:
        // startTime is still the moment of the shot, hence the subtraction: shot at 10 with both
        // times 0.5, a clock of 10.75 gives t = 0.5.
        t = straighteningTime > 0.f ? Math::Clamp01((now - startTime - increasingTime) / straighteningTime) : 1.f;
        if (line && maker) maker->straighteningPoints(t, line->positions);
        if (t >= 1.f) {
            // A miss goes to dragDecreasing with the clock still running from the shot. With the
            // default times about 1 s has passed against a dragDecreasingTime of 0.1, so the next
            // frame gets t = 1 and hides the rope.
            state = failShoot ? State::dragDecreasing : State::decreasing;
            if (line) {
                line->SetPositionCount(2);
                line->SetPosition(0, Vector3(0.f));
            }
        }
        break;
    case State::decreasing:
        // The line uses local space, so the world target is converted in each frame; this lets the
        // end follow a moving object.
        if (line) line->SetPosition(1, transform().InverseTransformPoint(target()));
        break;
    case State::dragDecreasing:
        t = dragDecreasingTime > 0.f ? Math::Clamp01((now - startTime) / dragDecreasingTime) : 1.f;
        SetRopeExpandProgress(1.f - t);
        if (t >= 1.f) Disable();
        break;
    default:
        break;
    }
}

} // namespace RopeNamespace
