// The real game on a copy of the game scene with a wrecking ball swinging down at the hero from his left:
// it knocks him flat, he lies as his ragdoll, and he gets up where he came to rest. Two runs, each ending
// with a report and a screenshot: one while he lies, one after he stood up.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include <nlohmann/json.hpp>

#include "RunOutput.h"

using namespace Vantage::Testing;

namespace {

struct Shot {
    nlohmann::json hero;
    nlohmann::json camera;
    Image image;
    int exitCode = -1;
};

Shot RunFor(int frames, const std::string& name) {
    const auto profile = Engine::Testing::MakeTempFolder("vantage-e2e-knockdown-" + name);
    const auto report = profile / "report.json";
    const auto shot = profile / "shot.png";
    Shot s;
    s.exitCode = RunHeadless("--scene KnockDown --frames " + std::to_string(frames) + " --report '" +
                                 report.string() + "' --screenshot '" + shot.string() + "'",
                             profile)
                     .exitCode;
    const nlohmann::json r = ReadJson(report);
    if (r.is_object()) {
        s.hero = r["hero"];
        s.camera = r["camera"];
    }
    s.image = LoadPng(shot);
    if (s.exitCode == 0) std::filesystem::remove_all(profile);
    return s;
}

// Where the hero's body shows in the picture (his red suit, yellow belt and blue legs, the largest patch of
// them, so that red or blue bits of the street do not count): its pixel count and the box around it.
struct Suit {
    int pixels = 0;
    int left = 1 << 30, right = -1, top = 1 << 30, bottom = -1;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

// By hue rather than brightness: the shaded side of the suit and the legs still counts, and the belt joins
// the legs to the body, so the patch is the figure however the hero happens to face the light.
bool IsBody(const unsigned char* px) {
    const int r = px[0], g = px[1], b = px[2];
    const bool suit = r > 80 && r > 2 * g && r > 2 * b;
    const bool legs = b > 40 && 10 * b > 16 * r && 10 * b > 14 * g;
    const bool belt = r > 150 && g > 100 && 2 * b < g;
    return suit || legs || belt;
}

Suit FindSuit(const Image& img) {
    std::vector<int> patch(static_cast<size_t>(img.width) * img.height, -1);
    std::vector<int> stack;
    Suit best;
    int patches = 0;
    for (int y0 = 0; y0 < img.height; ++y0)
        for (int x0 = 0; x0 < img.width; ++x0) {
            const size_t start = static_cast<size_t>(y0) * img.width + x0;
            if (patch[start] >= 0 || !IsBody(img.At(x0, y0))) continue;
            Suit s;
            patch[start] = patches;
            stack.assign(1, static_cast<int>(start));
            while (!stack.empty()) {
                const int i = stack.back();
                stack.pop_back();
                const int x = i % img.width, y = i / img.width;
                ++s.pixels;
                s.left = std::min(s.left, x);
                s.right = std::max(s.right, x);
                s.top = std::min(s.top, y);
                s.bottom = std::max(s.bottom, y);
                const int around[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
                for (const auto& n : around) {
                    if (n[0] < 0 || n[1] < 0 || n[0] >= img.width || n[1] >= img.height) continue;
                    const size_t j = static_cast<size_t>(n[1]) * img.width + n[0];
                    if (patch[j] >= 0 || !IsBody(img.At(n[0], n[1]))) continue;
                    patch[j] = patches;
                    stack.push_back(static_cast<int>(j));
                }
            }
            ++patches;
            if (s.pixels > best.pixels) best = s;
        }
    return best;
}

float At(const nlohmann::json& v, int i) {
    return v[i].get<float>();
}

} // namespace

TEST(KnockDown, TheBallKnocksTheHeroFlatHeLiesAsARagdollAndGetsUpWhereHeCameToRest) {
    // Three seconds in: the ball hit him at about 1.4 s and he has come to rest.
    const Shot lying = RunFor(180, "lying");
    ASSERT_EQ(lying.exitCode, 0);
    ASSERT_TRUE(lying.hero.is_object());
    EXPECT_EQ(lying.hero["active"], false) << "the body is hidden while its ragdoll lies";
    EXPECT_EQ(lying.hero["dead"], false);
    EXPECT_LT(lying.hero["health"].get<float>(), 100.f) << "the blow hurt";
    const nlohmann::json& ragdoll = lying.hero["ragdoll"];
    ASSERT_TRUE(ragdoll.is_object());
    EXPECT_EQ(ragdoll["state"], "Ragdolled");
    const nlohmann::json& hips = ragdoll["hips"];
    EXPECT_LT(At(hips, 1), 0.35f) << "flat on the street";
    EXPECT_GT(At(hips, 0), 1.5f) << "thrown along the ball's swing, to the hero's right";
    EXPECT_EQ(lying.camera["mode"], "ThirdPersonBig");
    // The picture shows him lying: his suit spreads wider than it stands tall.
    const Suit down = FindSuit(lying.image);
    ASSERT_GT(down.pixels, 300) << "the ragdoll is in view";
    EXPECT_GT(down.width(), down.height());

    // Ten seconds in: he has got up and stands where the ragdoll lay.
    const Shot standing = RunFor(600, "standing");
    ASSERT_EQ(standing.exitCode, 0);
    ASSERT_TRUE(standing.hero.is_object());
    EXPECT_EQ(standing.hero["active"], true);
    EXPECT_EQ(standing.hero["dead"], false);
    EXPECT_TRUE(standing.hero["ragdoll"].is_null());
    EXPECT_EQ(standing.hero["onGround"], true);
    EXPECT_EQ(standing.hero["animState"], "Move");
    const nlohmann::json& p = standing.hero["position"];
    EXPECT_NEAR(At(p, 0), At(hips, 0), 0.5f);
    EXPECT_NEAR(At(p, 2), At(hips, 2), 0.5f);
    EXPECT_NEAR(At(p, 1), 0.f, 0.1f);
    EXPECT_NEAR(At(standing.hero["forward"], 1), 0.f, 0.01f) << "upright";
    EXPECT_EQ(standing.camera["mode"], "ThirdPersonBig");
    EXPECT_LT(standing.camera["distance"].get<float>(), 5.f) << "the camera is back on the hero";
    const Suit up = FindSuit(standing.image);
    ASSERT_GT(up.pixels, 300);
    EXPECT_GT(up.height(), up.width());
}
