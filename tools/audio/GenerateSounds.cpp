// Writes the procedural sounds the game uses where no recording exists, as small mono 16-bit WAVs
// (22050 Hz) into assets/audio/. Run by hand after a change; the output is committed:
//   g++ -std=c++20 -O2 tools/audio/GenerateSounds.cpp -o /tmp/generate-sounds && /tmp/generate-sounds
//   assets/audio
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SoundKit.h"

namespace {

using namespace SoundKit;

Samples Footstep() {
    Noise n(7);
    LowPass lp;
    return Make(0.14, [&](double t, int) {
        return lp.Run(n.Next(), 900) * std::exp(-t * 40) +
               std::sin(2 * kPi * 70 * t) * std::exp(-t * 60) * 0.5;
    });
}

Samples Splash() {
    Noise n(11);
    LowPass lp;
    return Make(0.7, [&](double t, int) {
        const double attack = std::min(1.0, t / 0.02);
        return lp.Run(n.Next(), 4000 * std::exp(-t * 3) + 300) * attack * std::exp(-t * 5);
    });
}

Samples Explosion() {
    Noise n(23);
    LowPass lp, lp2;
    return Make(1.3, [&](double t, int) {
        const double rumble = lp2.Run(lp.Run(n.Next(), 600 * std::exp(-t * 2) + 80), 400);
        const double thump = std::sin(2 * kPi * (45 - 20 * t) * t) * std::exp(-t * 6);
        return (rumble * 3 + thump) * std::exp(-t * 2.5);
    });
}

Samples Click() {
    return Make(0.03, [](double t, int) { return std::sin(2 * kPi * 2200 * t) * std::exp(-t * 180); });
}

// Whole cycles of every partial fit in the clip, so it loops without a seam.
Samples EngineHum() {
    return Make(1.0, [](double t, int) {
        const double wobble = 1.0 + 0.2 * std::sin(2 * kPi * 6 * t);
        return (std::sin(2 * kPi * 55 * t) + 0.5 * std::sin(2 * kPi * 110 * t) +
                0.3 * std::sin(2 * kPi * 165 * t) + 0.15 * std::sin(2 * kPi * 330 * t)) *
               wobble;
    });
}

Samples MusicLoop() {
    // One bar of eighth notes at 120 beats a minute over a held bass note.
    const double notes[] = {220.0, 277.18, 329.63, 440.0, 329.63, 277.18, 246.94, 293.66};
    const double step = 0.25;
    return Make(2.0, [&](double t, int) {
        const int k = static_cast<int>(t / step);
        const double local = t - k * step;
        const double f = notes[k % 8];
        const double env = std::min(1.0, local / 0.01) * std::exp(-local * 8);
        const double lead = (std::sin(2 * kPi * f * t) + 0.3 * std::sin(4 * kPi * f * t)) * env;
        const double bass = std::sin(2 * kPi * 55 * t) * 0.6;
        return lead + bass;
    });
}

// A short thud with a noisy crack on top: blows and bullet hits.
Samples Hit() {
    Noise n(31);
    LowPass lp;
    return Make(0.18, [&](double t, int) {
        return lp.Run(n.Next(), 2500) * std::exp(-t * 35) + std::sin(2 * kPi * 110 * t) * std::exp(-t * 25);
    });
}

// Metal on metal: clanging partials over a noise burst.
Samples CarHit() {
    Noise n(37);
    LowPass lp;
    return Make(0.6, [&](double t, int) {
        const double clang = std::sin(2 * kPi * 430 * t) + 0.7 * std::sin(2 * kPi * 1130 * t) +
                             0.4 * std::sin(2 * kPi * 1870 * t);
        return (clang * 0.4 * std::exp(-t * 7) + lp.Run(n.Next(), 3000) * std::exp(-t * 12));
    });
}

// Two detuned square-ish tones, as a car horn.
Samples Klaxon() {
    return Make(0.5, [](double t, int) {
        const double env = std::min(1.0, t / 0.01) * std::min(1.0, (0.5 - t) / 0.03);
        return (std::tanh(4 * std::sin(2 * kPi * 400 * t)) + std::tanh(4 * std::sin(2 * kPi * 500 * t))) *
               env;
    });
}

Samples Landing() {
    Noise n(41);
    LowPass lp;
    return Make(0.35, [&](double t, int) {
        return lp.Run(n.Next(), 500) * std::exp(-t * 14) +
               std::sin(2 * kPi * (60 - 30 * t) * t) * std::exp(-t * 12);
    });
}

// A rising whoosh.
Samples RopeShoot() {
    Noise n(43);
    LowPass lp;
    return Make(0.3, [&](double t, int) {
        const double env = std::sin(kPi * t / 0.3);
        return lp.Run(n.Next(), 600 + 9000 * t) * env;
    });
}

// Two bright notes, a fifth apart: rewards and pickups.
Samples Chime() {
    return Make(0.6, [](double t, int) {
        const double first = std::sin(2 * kPi * 880 * t) * std::exp(-t * 6);
        const double second = t > 0.12 ? std::sin(2 * kPi * 1318.5 * t) * std::exp(-(t - 0.12) * 6) : 0.0;
        return first + second;
    });
}

// Falling minor notes: a failed quest.
Samples Fail() {
    const double notes[] = {392.0, 349.23, 293.66};
    return Make(0.9, [&](double t, int) {
        const int k = std::min(2, static_cast<int>(t / 0.3));
        const double local = t - k * 0.3;
        return std::sin(2 * kPi * notes[k] * t) * std::min(1.0, local / 0.01) * std::exp(-local * 5);
    });
}

// A slower second menu track: two bars of quarter notes over a moving bass.
Samples MusicCalm() {
    const double notes[] = {261.63, 329.63, 392.0, 329.63, 220.0, 261.63, 329.63, 261.63};
    const double bass[] = {65.41, 55.0};
    const double step = 0.5;
    return Make(4.0, [&](double t, int) {
        const int k = static_cast<int>(t / step);
        const double local = t - k * step;
        const double env = std::min(1.0, local / 0.02) * std::exp(-local * 3);
        const double lead = std::sin(2 * kPi * notes[k % 8] * t) * env;
        return lead + std::sin(2 * kPi * bass[(k / 4) % 2] * t) * 0.5;
    });
}

// A ticking pulse for timed quests; one second of whole cycles, so it loops without a seam.
Samples QuestLoop() {
    return Make(1.0, [](double t, int) {
        const double local = std::fmod(t, 0.25);
        const double tick = std::sin(2 * kPi * 1760 * t) * std::exp(-local * 60);
        return tick + 0.4 * std::sin(2 * kPi * 110 * t) * (t < 0.5 ? 1.0 : 0.6);
    });
}

// City background: filtered noise with a slow swell; the swell has whole cycles, so it loops.
Samples CityAmbience() {
    Noise n(53);
    LowPass lp, lp2;
    return Make(3.0, [&](double t, int) {
        const double swell = 0.7 + 0.3 * std::sin(2 * kPi * t / 3.0);
        return lp2.Run(lp.Run(n.Next(), 700), 1200) * swell;
    });
}

// A gunshot: a sharp noise crack over a short low thump.
Samples Gunshot() {
    Noise n(59);
    LowPass lp;
    return Make(0.35, [&](double t, int) {
        const double crack = lp.Run(n.Next(), 6000 - 12000 * t) * std::exp(-t * 30);
        return crack + std::sin(2 * kPi * (90 - 120 * t) * t) * std::exp(-t * 18) * 0.8;
    });
}

// A heavier, longer blast for the shotgun.
Samples ShotgunBlast() {
    Noise n(61);
    LowPass lp;
    return Make(0.55, [&](double t, int) {
        return lp.Run(n.Next(), 3500 - 5000 * t) * std::exp(-t * 12) +
               std::sin(2 * kPi * (70 - 60 * t) * t) * std::exp(-t * 10);
    });
}

// Two metallic clicks: a magazine out, then in.
Samples Reload() {
    Noise n(67);
    return Make(0.6, [&](double t, int) {
        const double first = t < 0.05 ? n.Next() * std::exp(-t * 120) : 0.0;
        const double local = t - 0.4;
        const double second = local > 0 && local < 0.05 ? n.Next() * std::exp(-local * 120) : 0.0;
        return first + second + 0.3 * std::sin(2 * kPi * 2400 * t) * (std::exp(-t * 80) + (local > 0 ? std::exp(-local * 80) : 0.0));
    });
}

// A swing through the air.
Samples Swing() {
    Noise n(71);
    LowPass lp;
    return Make(0.25, [&](double t, int) {
        return lp.Run(n.Next(), 400 + 3000 * std::sin(kPi * t / 0.25)) * std::sin(kPi * t / 0.25);
    });
}

// A car engine loop: firing pulses at `rpmHz` with a few harmonics and a rough edge; every partial runs a
// whole number of cycles in the one second, so it loops without a seam (the car varies the pitch).
Samples CarEngine(double rpmHz, double roughness, uint32_t seed) {
    Noise n(seed);
    LowPass lp;
    return Make(1.0, [&, rpmHz, roughness](double t, int) {
        const double f = rpmHz;
        const double pulses = std::sin(2 * kPi * f * t) + 0.6 * std::sin(2 * kPi * 2 * f * t) +
                              0.35 * std::sin(2 * kPi * 3 * f * t) + 0.2 * std::sin(2 * kPi * 5 * f * t);
        const double throb = 1.0 + 0.25 * std::sin(2 * kPi * (f / 2) * t);
        return std::tanh(1.5 * pulses * throb) + roughness * lp.Run(n.Next(), 900);
    });
}

Samples CarEngineIdle() { return CarEngine(32, 0.15, 61); }
Samples CarEngineLow() { return CarEngine(48, 0.2, 67); }
Samples CarEngineMid() { return CarEngine(70, 0.25, 71); }
Samples CarEngineHigh() { return CarEngine(96, 0.3, 73); }

// The clunk of a gear change: a short low knock with a click.
Samples CarGearShift() {
    Noise n(79);
    LowPass lp;
    return Make(0.16, [&](double t, int) {
        return std::sin(2 * kPi * 140 * t) * std::exp(-t * 40) + lp.Run(n.Next(), 3500) * std::exp(-t * 90) * 0.6;
    });
}

// A tyre squeal for braking hard: a wavering high tone over hiss, looping on whole cycles.
Samples CarBrake() {
    Noise n(83);
    LowPass lp;
    return Make(1.0, [&](double t, int) {
        const double tone = std::sin(2 * kPi * 1800 * t + 3.0 * std::sin(2 * kPi * 7 * t));
        return tone * 0.6 + lp.Run(n.Next(), 6000) * 0.4;
    });
}

// A police wail: the pitch sweeps up and down twice in the clip; the sweep's phase is whole at the end, so
// it loops without a seam.
Samples PoliceSiren() {
    double phase = 0;
    return Make(4.0, [&](double t, int) {
        const double sweep = 0.5 - 0.5 * std::cos(2 * kPi * t / 2.0);
        const double f = 650 + 750 * sweep;
        phase += 2 * kPi * f / kRate;
        return std::tanh(2.0 * (std::sin(phase) + 0.3 * std::sin(2 * phase)));
    });
}

// A radio tune: a melody walked from a scale by a fixed generator, a bass on the bar's root and a soft beat.
Samples RadioTune(uint32_t seed, double bpm, const std::vector<double>& scale, double seconds) {
    Noise pick(seed);
    Noise hiss(seed + 1);
    LowPass lp;
    const double beat = 60.0 / bpm;
    const double step = beat / 2;
    std::vector<double> melody;
    int degree = 0;
    for (int i = 0; i < static_cast<int>(seconds / step) + 1; ++i) {
        degree = std::clamp(degree + static_cast<int>(std::lround(pick.Next() * 2.4)), 0,
                            static_cast<int>(scale.size()) - 1);
        melody.push_back(scale[static_cast<size_t>(degree)]);
    }
    return Make(seconds, [&, step, beat](double t, int) {
        const int k = static_cast<int>(t / step);
        const double local = t - k * step;
        const double f = melody[static_cast<size_t>(k)];
        const double env = std::min(1.0, local / 0.01) * std::exp(-local * 5);
        const double lead = (std::sin(2 * kPi * f * t) + 0.25 * std::sin(4 * kPi * f * t)) * env;
        const int bar = static_cast<int>(t / (beat * 4));
        const double root = scale[static_cast<size_t>((bar * 3) % 4)] / 4;
        const double bass = std::sin(2 * kPi * root * t) * 0.45;
        const double kickLocal = std::fmod(t, beat);
        const double kick = std::sin(2 * kPi * (90 - 200 * kickLocal) * kickLocal) * std::exp(-kickLocal * 18);
        const double hat = lp.Run(hiss.Next(), 7000) * std::exp(-std::fmod(t + step, beat) * 60) * 0.3;
        return lead * 0.8 + bass + kick * 0.7 + hat;
    });
}

Samples RadioCityBeat() { return RadioTune(101, 124, {261.63, 293.66, 329.63, 392.0, 440.0, 523.25}, 10.0); }
Samples RadioNightDrive() { return RadioTune(211, 96, {220.0, 261.63, 293.66, 329.63, 392.0, 440.0}, 10.0); }
Samples RadioOldTown() { return RadioTune(307, 140, {196.0, 246.94, 293.66, 349.23, 392.0, 493.88}, 10.0); }
// A motorcycle engine loop: a lighter twin than the car's, sharper pulses and more rasp, looping on whole
// cycles like the car's.
Samples MotoEngine(double rpmHz, double rasp, uint32_t seed) {
    Noise n(seed);
    LowPass lp;
    return Make(1.0, [&, rpmHz, rasp](double t, int) {
        const double f = rpmHz;
        const double pulses = std::sin(2 * kPi * f * t) + 0.8 * std::sin(2 * kPi * 2 * f * t) +
                              0.5 * std::sin(2 * kPi * 4 * f * t) + 0.3 * std::sin(2 * kPi * 6 * f * t);
        return std::tanh(2.2 * pulses) + rasp * lp.Run(n.Next(), 2200);
    });
}

Samples MotoEngineIdle() { return MotoEngine(45, 0.2, 89); }
Samples MotoEngineLow() { return MotoEngine(70, 0.25, 97); }
Samples MotoEngineMid() { return MotoEngine(100, 0.3, 101); }
Samples MotoEngineHigh() { return MotoEngine(140, 0.35, 103); }

// A tank's diesel: a slow deep throb with clatter, looping on whole cycles.
Samples TankEngine() {
    Noise n(107);
    LowPass lp;
    return Make(1.0, [&](double t, int) {
        const double f = 22;
        const double throb = std::sin(2 * kPi * f * t) + 0.7 * std::sin(2 * kPi * 2 * f * t) + 0.4 * std::sin(2 * kPi * 3 * f * t);
        const double clatter = lp.Run(n.Next(), 600) * (0.6 + 0.4 * std::sin(2 * kPi * 11 * t));
        return std::tanh(1.3 * throb) + 0.5 * clatter;
    });
}

// The tank gun: a sharp crack over a long low boom.
Samples TankCannon() {
    Noise n(109);
    LowPass lp;
    return Make(1.4, [&](double t, int) {
        const double crack = n.Next() * std::exp(-t * 60);
        const double boom = lp.Run(n.Next(), 300 - 150 * t) * std::exp(-t * 3.5) * 2.5;
        return crack + boom + std::sin(2 * kPi * (55 - 25 * t) * t) * std::exp(-t * 4);
    });
}

} // namespace

int main(int argc, char** argv) {
    const Sound sounds[] = {{"footstep", Footstep, 0.7},
                            {"splash", Splash, 0.8},
                            {"explosion", Explosion, 0.95},
                            {"click", Click, 0.6},
                            {"engine_hum", EngineHum, 0.6},
                            {"music_loop", MusicLoop, 0.5},
                            {"hit", Hit, 0.8},
                            {"car_hit", CarHit, 0.85},
                            {"klaxon", Klaxon, 0.6},
                            {"landing", Landing, 0.8},
                            {"rope_shoot", RopeShoot, 0.6},
                            {"chime", Chime, 0.6},
                            {"fail", Fail, 0.6},
                            {"music_calm", MusicCalm, 0.5},
                            {"quest_loop", QuestLoop, 0.5},
                            {"city_ambience", CityAmbience, 0.5},
                            {"gunshot", Gunshot, 0.9},
                            {"shotgun", ShotgunBlast, 0.95},
                            {"reload", Reload, 0.6},
                            {"swing", Swing, 0.6},
                            {"car_engine_idle", CarEngineIdle, 0.55},
                            {"car_engine_low", CarEngineLow, 0.6},
                            {"car_engine_mid", CarEngineMid, 0.6},
                            {"car_engine_high", CarEngineHigh, 0.6},
                            {"car_gear_shift", CarGearShift, 0.7},
                            {"car_brake", CarBrake, 0.45},
                            {"police_siren", PoliceSiren, 0.55},
                            {"radio_city_beat", RadioCityBeat, 0.5},
                            {"radio_night_drive", RadioNightDrive, 0.5},
                            {"radio_old_town", RadioOldTown, 0.5},
                            {"moto_engine_idle", MotoEngineIdle, 0.5},
                            {"moto_engine_low", MotoEngineLow, 0.55},
                            {"moto_engine_mid", MotoEngineMid, 0.55},
                            {"moto_engine_high", MotoEngineHigh, 0.55},
                            {"tank_engine", TankEngine, 0.6},
                            {"tank_cannon", TankCannon, 0.95}};
    return WriteAll(argc, argv, sounds);
}
