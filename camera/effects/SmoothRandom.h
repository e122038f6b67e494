#pragma once
// Smooth pseudo-random values for camera shakes: a hybrid multifractal over classic 2D gradient noise.
// The tables are shuffled from the clock, so a shake differs from run to run.
#include <memory>
#include <vector>

#include "engine/math/Math.h"

namespace Game {

class Perlin {
public:
    static constexpr int B = 256;
    static constexpr int BM = 255;
    static constexpr int N = 4096;

    Perlin();
    // Gradient noise at (x, y), about -0.7..0.7, 0 on the lattice.
    float Noise(float x, float y) const;

private:
    int p[B + B + 2];
    float g1[B + B + 2];
    float g2[B + B + 2][2];
    float g3[B + B + 2][3];
};

class FractalNoise {
public:
    FractalNoise(float inH, float inLacunarity, float inOctaves);
    float HybridMultifractal(float x, float y, float offset) const;

    std::vector<float> m_Exponent;
    int m_IntOctaves = 0;
    float m_Lacunarity = 0.f;
    Perlin m_Noise;
    float m_Octaves = 0.f;
};

class SmoothRandom {
public:
    // A vector that wanders smoothly with game time; speed scales how fast.
    static Engine::Vector3 GetVector3(float speed);

private:
    static FractalNoise& Get();
    static inline std::unique_ptr<FractalNoise> s_Noise;
};

} // namespace Game
