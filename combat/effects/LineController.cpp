/*
 * Draws a line with random jags and redraws or removes it on a slow timer. Emit and Play both
 * store the ray through Remember and set timeToStop; Emit draws at once, while Play leaves the
 * drawing to SlowUpdate. OnPhysicsStep drives that timer, which exists only after Initialization.
 */
#include "combat/effects/LineController.h"

#include <cmath>
#include <random>

#include "engine/scene/SceneObject.h"
#include "engine/time/Clock.h"

namespace Game::Weapons {

namespace {
std::minstd_rand& Random() {
    static std::minstd_rand random{7};
    return random;
}
} // namespace

bool LineController::IsLocal() const {
    const Engine::LineRenderer* r = Renderer.get();
    return r && !r->useWorldSpace;
}

void LineController::Initialization() {
    if (!Renderer) Renderer = GetComponent<Engine::LineRenderer>();
    // Must come before the divisions below, which need a rate above 0. A rate of 20 gives a period
    // of 0.05 seconds.
    if (UpdateRate <= 0.f) UpdateRate = 1.f;
    playDuration = PlayDuration > 0.f ? PlayDuration : 1.f / UpdateRate;
    Stop();
    slowUpdateProc.emplace([this] { SlowUpdate(); }, 1.f / UpdateRate);
}

void LineController::OnPhysicsStep() {
    if (slowUpdateProc) slowUpdateProc->ProceedOnFixedUpdate();
}

// Keeps the ray in the space the renderer draws in, so a local line follows its object between
// redraws while a world line stays where it was fired.
void LineController::Remember(const Engine::Vector3& fromPosition, const Engine::Vector3& direction,
                              float incLength) {
    if (IsLocal()) {
        lastFromPosition = transform().InverseTransformPoint(fromPosition);
        lastDirection = transform().InverseTransformDirection(direction);
    } else {
        lastFromPosition = fromPosition;
        lastDirection = direction;
    }
    lastLength = incLength > 0.f ? incLength : Length;
}

void LineController::Emit() { Emit(transform().position(), transform().forward(), Length); }

void LineController::Emit(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength) {
    Remember(fromPosition, direction, incLength);
    // isPlaying is left alone, so an emitted line is not redrawn, only cleared by the first timer
    // run after this moment.
    timeToStop = Engine::Time::time() + 1.0 / UpdateRate;
    CreateLine(lastFromPosition, lastDirection, lastLength);
}

void LineController::Play() { Play(transform().position(), transform().forward(), Length); }

void LineController::Play(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength) {
    Remember(fromPosition, direction, incLength);
    isPlaying = true;
    timeToStop = Engine::Time::time() + playDuration;
}

void LineController::Stop() {
    isPlaying = false;
    Clear();
    // Negative marks that no stop is pending; SlowUpdate tests for it.
    timeToStop = -1.0;
}

void LineController::Clear() {
    if (Engine::LineRenderer* r = Renderer.get()) r->SetPositionCount(0);
}

float LineController::GetRandomMult(float minFault, float maxFault) {
    // The bounds are sorted because the distribution requires the lower one first. Faults of 0.2
    // and 0.5 give a shift of at least 0.2 either way.
    std::uniform_real_distribution<float> amount(std::min(minFault, maxFault), std::max(minFault, maxFault));
    const float value = amount(Random());
    return std::bernoulli_distribution(0.5)(Random()) ? value : -value;
}

Engine::Vector3 LineController::GetRandomSlideVector(float minFault, float maxFault) const {
    return transform().right() * GetRandomMult(minFault, maxFault) +
           transform().up() * GetRandomMult(minFault, maxFault);
}

void LineController::CreateLine(const Engine::Vector3& from, Engine::Vector3 direction, float length) {
    Engine::LineRenderer* r = Renderer.get();
    if (!r) return;
    points.clear();
    points.push_back(from);
    Engine::Vector3 end = from + direction * length;
    if (UseEndPointFault) {
        end += GetRandomSlideVector(EndPointMinFault, EndPointMaxFault);
        // Aims the inner points at the shifted end, so the line does not kink at its last segment.
        direction = Engine::Math::Normalized(end - from);
    }
    if (SegmentLength > 0.f) {
        // Length 10 with segments of 3 gives n = 3 and inner points at 3 and 6; the end closes the
        // line, so the last piece takes up the remainder and is 4 long.
        const int n = static_cast<int>(std::floor(length / SegmentLength));
        for (int i = 1; i < n; ++i) {
            Engine::Vector3 p = from + direction * (static_cast<float>(i) * SegmentLength);
            if (UseSegmentFault) p += GetRandomSlideVector(SegmentMinFault, SegmentMaxFault);
            points.push_back(p);
        }
    }
    points.push_back(end);
    r->SetPositions(points);
}

void LineController::SlowUpdate() {
    if (timeToStop > 0.0 && Engine::Time::time() >= timeToStop) {
        // A looping line keeps isPlaying, so the redraw below follows in the same run and it lasts
        // until Stop is called.
        if (Looping) {
            Clear();
        } else {
            Stop();
        }
    }
    if (isPlaying) CreateLine(lastFromPosition, lastDirection, lastLength);
}

} // namespace Game::Weapons
