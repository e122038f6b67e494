/*
 * Runs the lamps from the shared clock. OnCreate must come first: it fits the entry times to a
 * there-and-back cycle and sets usable, without which OnEnable and OnPhysicsStep do nothing.
 * OnEnable works out from the clock which colour is due and how long it has left, and from then on
 * OnPhysicsStep steps through the entries whenever the current length has run out.
 */
#include "world/traffic/TrafficLight.h"

#include <cmath>

#include "engine/platform/Log.h"
#include "engine/time/Clock.h"

namespace Game::Traffic {

double TrafficLight::Now() {
    return Engine::Time::time();
}

void TrafficLight::OnCreate() {
    // The end colours are shown in two halves, one at the end of each half period.
    if (!LightAndObjects.empty()) {
        // With times 10, 2, 10 the entries become 5, 2, 5 and cycleTime 12; red then shows for 5
        // at the end of one pass and 5 at the start of the next. This changes the stored times, so
        // a second run would halve them again.
        LightAndObjects.front().ActiveTime *= 0.5f;
        if (LightAndObjects.size() > 1) LightAndObjects.back().ActiveTime *= 0.5f;
    }
    cycleTime = 0;
    for (const LightObjects& entry : LightAndObjects)
        cycleTime += entry.ActiveTime;
    for (const LightObjects& entry : LightAndObjects)
        for (const auto& o : entry.Objects)
            if (o) o->SetActive(false);
    usable = cycleTime > 0 && std::isfinite(cycleTime);
    if (!usable)
        Engine::Log::Error(
            "TrafficLight: LightAndObjects gives no time to cycle through; the light stays dark",
            gameObject().name());
}

void TrafficLight::OnEnable() {
    if (!usable) return;
    const double t = Now();
    const float phase = static_cast<float>(std::fmod(t, static_cast<double>(cycleTime)));
    // With cycleTime 12 and t = 15, phase is 3 in pass 1, an odd one. For times 5, 2, 5 a light
    // without RedFirst scans forward and shows red with 2 left, while one with RedFirst scans
    // backward and shows green with 2 left.
    const bool even = static_cast<long long>(std::floor(t / cycleTime)) % 2 == 0;
    float left = 0;
    bool direction = false;
    const TrafficLightColor colour = CalculateCurrentColor(phase, even, left, direction);
    redPhase = direction;
    ActivateLight(colour);
    // Must follow ActivateLight, which sets currentSignalLength to the colour's whole time.
    currentSignalLength = left;
}

TrafficLightColor TrafficLight::CalculateCurrentColor(float phaseTime, bool evenCycle, float& signalLength,
                                                      bool& localRedPhase) const {
    const bool forward = RedFirst == evenCycle;
    localRedPhase = forward;
    signalLength = 0;
    const int n = static_cast<int>(LightAndObjects.size());
    float start = 0;
    for (int k = 0; k < n; ++k) {
        const LightObjects& entry = LightAndObjects[static_cast<size_t>(forward ? k : n - 1 - k)];
        if (phaseTime >= start && phaseTime < start + entry.ActiveTime) {
            signalLength = entry.ActiveTime - (phaseTime - start);
            return entry.TrafficLight;
        }
        start += entry.ActiveTime;
    }
    // Only float rounding lands past the last interval: the scan's last colour, ending now.
    if (n == 0) return TrafficLightColor::None;
    return LightAndObjects[static_cast<size_t>(forward ? n - 1 : 0)].TrafficLight;
}

void TrafficLight::ActivateLight(TrafficLightColor trafficLightType) {
    // Off before on, so activating the colour already shown leaves its objects on.
    if (currentTrafficLight != TrafficLightColor::None) SetLightObjectsStatus(currentTrafficLight, false);
    SetLightObjectsStatus(trafficLightType, true, currentSignalLength);
    currentTrafficLight = trafficLightType;
    lastSignalChangeTime = Now();
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate) {
    float unused = 0;
    SetLightObjectsStatus(trafficLightType, activate, unused);
}

void TrafficLight::SetLightObjectsStatus(TrafficLightColor trafficLightType, bool activate,
                                         float& signalLength) {
    for (const LightObjects& entry : LightAndObjects)
        if (entry.TrafficLight == trafficLightType) {
            signalLength = entry.ActiveTime;
            for (const auto& o : entry.Objects)
                if (o) o->SetActive(activate);
            return;
        }
    // No entry has this colour: a zero length makes the next physics step move on.
    signalLength = 0;
}

void TrafficLight::OnPhysicsStep() {
    if (!usable) return;
    if (Now() >= lastSignalChangeTime + currentSignalLength) NextSignal();
}

// From green (2) with redPhase set, the next index is 3, outside three entries, so only the
// direction turns; the following call gives 1, yellow.
void TrafficLight::NextSignal() {
    const int next = CalculateNextLightIndex();
    if (next >= 0 && next < static_cast<int>(LightAndObjects.size())) {
        ActivateLight(static_cast<TrafficLightColor>(next));
        return;
    }
    // The end of the entries: the same colour stays for its other half.
    redPhase = !redPhase;
    lastSignalChangeTime = Now();
}

int TrafficLight::CalculateNextLightIndex() const {
    return static_cast<int>(currentTrafficLight) + (redPhase ? 1 : -1);
}

} // namespace Game::Traffic
