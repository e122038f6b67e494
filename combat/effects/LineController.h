#pragma once
// One jagged line through a line renderer: straight from a start point along a direction, optionally
// broken into segments whose inner points and end point are pushed sideways at random. Redrawn at a fixed
// rate while playing, it makes the crackle of beams and lightning; an emitted line shows for one redraw.
#include <optional>
#include <vector>

#include "core/timing/SlowUpdateProc.h"
#include "engine/math/Math.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/Ref.h"

namespace Game::Weapons {

class LineController : public Engine::Component {
    VANTAGE_COMPONENT("LineController")
public:
    Engine::Ref<Engine::LineRenderer> Renderer;
    // Used when a caller passes a length of 0 or less.
    float Length = 10.f;
    // Distance between inner points; 0 or less draws a two-point line.
    float SegmentLength = -1.f;
    bool Looping = false;
    // Seconds a played line lasts; 0 or less means one redraw period.
    float PlayDuration = 0.f;
    // Redraws per second.
    float UpdateRate = 20.f;
    bool UseEndPointFault = false;
    float EndPointMinFault = 0.f;
    float EndPointMaxFault = 0.f;
    bool UseSegmentFault = false;
    float SegmentMinFault = 0.f;
    float SegmentMaxFault = 0.f;

    bool IsPlaying() const { return isPlaying; }
    // The renderer draws in its object's local axes.
    bool IsLocal() const;
    float EffectivePlayDuration() const { return playDuration; }

    void Initialization();
    void Deinitialization() { Stop(); }
    void Emit();
    void Emit(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void Play();
    void Play(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void Stop();
    void Clear();
    void EmitionTest() { Emit(); }
    void PlayTest() { IsPlaying() ? Stop() : Play(); }
    // A number uniform in [minFault, maxFault] with a random sign.
    static float GetRandomMult(float minFault, float maxFault);
    Engine::Vector3 GetRandomSlideVector(float minFault, float maxFault) const;
    // The redraw, run by the timer.
    void SlowUpdate();

    void OnCreate() override { Initialization(); }
    void OnPhysicsStep() override;

    template <class B> static void Describe(B& t) {
        t.Field("Renderer", &LineController::Renderer);
        t.Field("Length", &LineController::Length);
        t.Field("SegmentLength", &LineController::SegmentLength);
        t.Field("Looping", &LineController::Looping);
        t.Field("PlayDuration", &LineController::PlayDuration);
        t.Field("UpdateRate", &LineController::UpdateRate);
        t.Field("UseEndPointFault", &LineController::UseEndPointFault);
        t.Field("EndPointMinFault", &LineController::EndPointMinFault);
        t.Field("EndPointMaxFault", &LineController::EndPointMaxFault);
        t.Field("UseSegmentFault", &LineController::UseSegmentFault);
        t.Field("SegmentMinFault", &LineController::SegmentMinFault);
        t.Field("SegmentMaxFault", &LineController::SegmentMaxFault);
        t.Operation("EmitionTest", &LineController::EmitionTest);
        t.Operation("PlayTest", &LineController::PlayTest);
    }

private:
    void Remember(const Engine::Vector3& fromPosition, const Engine::Vector3& direction, float incLength);
    void CreateLine(const Engine::Vector3& from, Engine::Vector3 direction, float length);

    std::optional<SlowUpdateProc> slowUpdateProc;
    double timeToStop = -1.0;
    bool isPlaying = false;
    Engine::Vector3 lastFromPosition{0.f};
    Engine::Vector3 lastDirection{0.f, 0.f, 1.f};
    float lastLength = 0.f;
    float playDuration = 0.f;
    std::vector<Engine::Vector3> points; // reused between redraws
};

} // namespace Game::Weapons
