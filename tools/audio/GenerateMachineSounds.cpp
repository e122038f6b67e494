// Writes the flying and walking machines' procedural loops as small mono 16-bit WAVs (22050 Hz) into
// assets/audio/. Run by hand after a change; the output is committed:
//   g++ -std=c++20 -O2 tools/audio/GenerateMachineSounds.cpp -o /tmp/machine-sounds && /tmp/machine-sounds
//   assets/audio
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// Same output on every machine: a fixed generator, not std::random's distributions.
class Noise {
public:
    explicit Noise(uint32_t seed) : state_(seed) {}
    double Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<double>(state_ >> 8) / static_cast<double>(1u << 24) * 2.0 - 1.0;
    }

private:
    uint32_t state_;
};

// One-pole low-pass, cutoff in Hz.
class LowPass {
public:
    double Run(double x, double cutoff) {
        const double a = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate);
        y_ += a * (x - y_);
        return y_;
    }

private:
    double y_ = 0.0;
};

using Samples = std::vector<double>;

Samples Make(double seconds, const std::function<double(double t, int i)>& fn) {
    Samples s(static_cast<size_t>(seconds * kRate));
    for (size_t i = 0; i < s.size(); ++i)
        s[i] = fn(static_cast<double>(i) / kRate, static_cast<int>(i));
    return s;
}

void Normalize(Samples& s, double peak) {
    double m = 0;
    for (double v : s)
        m = std::max(m, std::fabs(v));
    if (m > 0)
        for (double& v : s)
            v *= peak / m;
}

bool WriteWav(const std::string& path, const Samples& s) {
    std::ofstream f(path, std::ios::binary);
    if (!f) return false;
    auto u32 = [&f](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&f](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    const uint32_t dataBytes = static_cast<uint32_t>(s.size() * 2);
    f.write("RIFF", 4);
    u32(36 + dataBytes);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(kRate);
    u32(kRate * 2);
    u16(2);
    u16(16);
    f.write("data", 4);
    u32(dataBytes);
    for (double v : s)
        u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(std::clamp(v, -1.0, 1.0) * 32767))));
    return static_cast<bool>(f);
}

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
    const std::string dir = argc > 1 ? argv[1] : "assets/audio";
    struct Sound {
        const char* name;
        Samples (*make)();
        double peak;
    } sounds[] = {{"rotor_loop", Rotor, 0.6},
                  {"propeller_loop", Propeller, 0.5},
                  {"minigun_shot", Minigun, 0.8},
                  {"rocket_launch", RocketLaunch, 0.8},
                  {"mech_step", MechStep, 0.8}};
    for (const Sound& s : sounds) {
        Samples samples = s.make();
        Normalize(samples, s.peak);
        const std::string path = dir + "/" + s.name + ".wav";
        if (!WriteWav(path, samples)) {
            std::cerr << "cannot write " << path << "\n";
            return 1;
        }
        std::cout << path << ": " << samples.size() << " samples\n";
    }
    return 0;
}
