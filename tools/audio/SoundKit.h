#pragma once
// What the procedural sound generators share: a fixed noise source, a one-pole filter, sample buffers,
// writing them as mono 16-bit WAVs at 22050 Hz and the generators' command line.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iostream>
#include <span>
#include <string>
#include <vector>

namespace SoundKit {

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

struct Sound {
    const char* name;
    Samples (*make)();
    double peak;
};

// Makes, normalises and writes each sound as <dir>/<name>.wav, dir being the first argument or assets/audio.
// Returns the process's exit code: 1 at the first file that cannot be written.
int WriteAll(int argc, char** argv, std::span<const Sound> sounds) {
    const std::string dir = argc > 1 ? argv[1] : "assets/audio";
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

} // namespace SoundKit
