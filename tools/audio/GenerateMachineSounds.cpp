// Writes the flying and walking machines' procedural loops as small mono 16-bit WAVs (22050 Hz) into
// assets/audio/. Run by hand after a change; the output is committed:
//   g++ -std=c++20 -O2 tools/audio/GenerateMachineSounds.cpp -o /tmp/machine-sounds && /tmp/machine-sounds
//   assets/audio
#include <algorithm>
#include <cmath>

#include "SoundKit.h"

namespace {

using namespace SoundKit;

// A rotor's chop: bursts of low noise at the blade rate over a turbine whine; whole cycles, so it loops.
Samples Rotor() {
    Noise n(101);
    LowPass lp;
    return Make(1.0, [&](double t, int) {
        const double chop = std::pow(0.5 + 0.5 * std::cos(2 * kPi * 12 * t), 6);
        const double whine = std::sin(2 * kPi * 880 * t) * 0.08;
        return lp.Run(n.Next(), 600) * (0.3 + chop * 1.5) + whine;
    });
}

// A propeller engine: a buzzing harmonic stack at 50 Hz, looping on whole cycles.
Samples Propeller() {
    return Make(1.0, [&](double t, int) {
        double v = 0;
        for (int h = 1; h <= 6; ++h)
            v += std::sin(2 * kPi * 50 * h * t) / h;
        return v * (0.8 + 0.2 * std::sin(2 * kPi * 5 * t));
    });
}

// A heavy gun's short rattle shot.
Samples Minigun() {
    Noise n(107);
    LowPass lp;
    return Make(0.09, [&](double t, int) { return lp.Run(n.Next(), 2500) * std::exp(-t * 45); });
}

// A rocket leaving its rail: a rising whoosh.
Samples RocketLaunch() {
    Noise n(109);
    LowPass lp;
    return Make(0.7, [&](double t, int) {
        const double env = std::min(1.0, t * 20) * std::exp(-t * 4);
        return lp.Run(n.Next(), 800 + 3000 * t) * env;
    });
}

// A heavy metal foot coming down: a thud with a clank.
Samples MechStep() {
    Noise n(113);
    LowPass lp;
    return Make(0.35, [&](double t, int) {
        return std::sin(2 * kPi * 55 * t) * std::exp(-t * 14) + lp.Run(n.Next(), 4000) * std::exp(-t * 60) * 0.4 +
               std::sin(2 * kPi * 1300 * t) * std::exp(-t * 30) * 0.15;
    });
}

} // namespace

int main(int argc, char** argv) {
    const Sound sounds[] = {{"rotor_loop", Rotor, 0.6},
                            {"propeller_loop", Propeller, 0.5},
                            {"minigun_shot", Minigun, 0.8},
                            {"rocket_launch", RocketLaunch, 0.8},
                            {"mech_step", MechStep, 0.8}};
    return WriteAll(argc, argv, sounds);
}
