/*
 * Turns game time into smooth random vectors. Perlin fills its gradient tables once, Noise blends
 * the gradients around a point, and FractalNoise sums that noise over rising frequencies.
 * SmoothRandom keeps one shared generator, built on first use, so calls with the same speed at the
 * same game time return the same vector.
 */
#include "camera/effects/SmoothRandom.h"

#include <chrono>
#include <cmath>
#include <random>

#include "engine/time/Clock.h"

namespace Game {

namespace {

float SCurve(float t) { return t * t * (3.f - 2.f * t); }
float Mix(float t, float a, float b) { return a + t * (b - a); }

} // namespace

Perlin::Perlin() {
    std::mt19937 random(static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count()));
    // Steps of 1/256 from -1 to just below 1: a remainder of 384 gives (384 - 256) / 256 = 0.5.
    auto gradient = [&random] { return static_cast<float>(static_cast<int>(random() % (B + B)) - B) / B; };
    for (int i = 0; i < B; ++i) {
        p[i] = i;
        g1[i] = gradient();
        g2[i][0] = gradient();
        g2[i][1] = gradient();
        const float l2 = std::sqrt(g2[i][0] * g2[i][0] + g2[i][1] * g2[i][1]);
        // A zero gradient has no direction to normalise and stays zero, as dividing by its length
        // would give NaN.
        if (l2 > 0.f) {
            g2[i][0] /= l2;
            g2[i][1] /= l2;
        }
        for (float& c : g3[i]) c = gradient();
        const float l3 = std::sqrt(g3[i][0] * g3[i][0] + g3[i][1] * g3[i][1] + g3[i][2] * g3[i][2]);
        if (l3 > 0.f)
            for (float& c : g3[i]) c /= l3;
    }
    // Swapping only reorders the entries, so p still holds each of 0 to 255 once.
    for (int i = B - 1; i > 0; --i) {
        const int j = static_cast<int>(random() % B);
        std::swap(p[i], p[j]);
    }
    // The tables repeat past B so that Noise can index p[i + by0] without wrapping: the sum
    // reaches at most 255 + 255 = 510.
    for (int i = 0; i < B + 2; ++i) {
        p[B + i] = p[i];
        g1[B + i] = g1[i];
        g2[B + i][0] = g2[i][0];
        g2[B + i][1] = g2[i][1];
        for (int k = 0; k < 3; ++k) g3[B + i][k] = g3[i][k];
    }
}

float Perlin::Noise(float x, float y) const {
    // The shift by N keeps inputs above -4096 positive, where the cast to int rounds down. For x =
    // -1.25, tx is 4094.75: cell 4094 & 255 = 254, fraction 0.75.
    const float tx = x + N;
    const int bx0 = static_cast<int>(tx) & BM;
    const int bx1 = (bx0 + 1) & BM;
    const float rx0 = tx - static_cast<float>(static_cast<int>(tx));
    const float rx1 = rx0 - 1.f;
    const float ty = y + N;
    const int by0 = static_cast<int>(ty) & BM;
    const int by1 = (by0 + 1) & BM;
    const float ry0 = ty - static_cast<float>(static_cast<int>(ty));
    const float ry1 = ry0 - 1.f;

    const int i = p[bx0];
    const int j = p[bx1];
    // Hashes the four cell corners to gradients; each is then dotted with the offset from its
    // corner, and the results are blended along x, then y.
    const int b00 = p[i + by0], b10 = p[j + by0], b01 = p[i + by1], b11 = p[j + by1];
    const float sx = SCurve(rx0), sy = SCurve(ry0);
    auto at = [this](int b, float rx, float ry) { return rx * g2[b][0] + ry * g2[b][1]; };
    const float a = Mix(sx, at(b00, rx0, ry0), at(b10, rx1, ry0));
    const float b = Mix(sx, at(b01, rx0, ry1), at(b11, rx1, ry1));
    return Mix(sy, a, b);
}

FractalNoise::FractalNoise(float inH, float inLacunarity, float inOctaves)
    : m_IntOctaves(static_cast<int>(inOctaves)), m_Lacunarity(inLacunarity), m_Octaves(inOctaves) {
    // Every octave weighs the same, as the shakes were tuned with it.
    const float exponent = std::pow(inLacunarity, -inH);
    // One entry more than the whole octaves, because the fractional octave reads index
    // m_IntOctaves: 8.36 octaves need 9 entries.
    m_Exponent.assign(static_cast<size_t>(m_IntOctaves) + 1, exponent);
}

float FractalNoise::HybridMultifractal(float x, float y, float offset) const {
    float result = (m_Noise.Noise(x, y) + offset) * m_Exponent[0];
    float weight = result;
    x *= m_Lacunarity;
    y *= m_Lacunarity;
    for (int i = 1; i < m_IntOctaves; ++i) {
        if (weight > 1.f) weight = 1.f;
        // Each octave is scaled by the product of those before it, so fine detail fades where the
        // coarse noise is weak. The cap at 1 keeps strong values from amplifying the next octave.
        weight *= (m_Noise.Noise(x, y) + offset) * m_Exponent[static_cast<size_t>(i)];
        result += weight;
        x *= m_Lacunarity;
        y *= m_Lacunarity;
    }
    // The fractional part blends in a last octave, 0.36 of it for 8.36, without the running
    // weight.
    const float remainder = m_Octaves - static_cast<float>(m_IntOctaves);
    result += remainder * m_Noise.Noise(x, y) * m_Exponent[static_cast<size_t>(m_IntOctaves)];
    return result;
}

FractalNoise& SmoothRandom::Get() {
    if (!s_Noise) s_Noise = std::make_unique<FractalNoise>(1.27f, 2.04f, 8.36f);
    return *s_Noise;
}

Engine::Vector3 SmoothRandom::GetVector3(float speed) {
    const float x = static_cast<float>(Engine::Time::time()) * 0.01f * speed;
    const FractalNoise& noise = Get();
    // Three separate rows of the same noise make the axes wander independently. At speed 10, x
    // advances by 0.1 per second.
    return {noise.HybridMultifractal(x, 15.73f, 0.f), noise.HybridMultifractal(x, 63.94f, 0.f),
            noise.HybridMultifractal(x, 0.2f, 0.f)};
}

} // namespace Game
