/*
 * Pins down the static helpers of the camera code with hand-computed numbers: easing curves, angle
 * conversion, timing, ring meshes, debug switches and number fields. Most tests call a helper and
 * compare its result directly, with no fixture. Those that create scene objects or read the log
 * first make a World, which has to live until the test ends. The profiler keeps its entries
 * between calls, so its test clears them before and after.
 */
#include <cmath>
#include <gtest/gtest.h>

#include "camera/utils/CameraMath.h"
#include "camera/utils/Debug.h"
#include "camera/utils/GUIUtils.h"
#include "camera/utils/Interpolation.h"
#include "camera/utils/Profiler.h"
#include "camera/utils/RingPrimitive.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/Harness.h"

namespace Game::Testing {
namespace {

TEST(InterpolationTest, CurvesAtTheirMarks) {
    struct Row {
        float (*curve)(float, float, float);
        float t, expected;
    };
    // LerpS at 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625. LerpS3 is the one that runs
    // backwards, from the second value at 0 to the first at 1.
    for (const Row r : {Row{Interpolation::Lerp, 0.25f, 0.25f}, Row{Interpolation::LerpS, 0.5f, 0.5f},
                        Row{Interpolation::LerpS, 0.25f, 0.15625f}, Row{Interpolation::LerpS2, 0.5f, 0.625f},
                        Row{Interpolation::LerpS2, 1, 1}, Row{Interpolation::LerpS3, 0, 1},
                        Row{Interpolation::LerpS3, 1, 0}})
        EXPECT_FLOAT_EQ(r.curve(0, 1, r.t), r.expected) << r.t;
    // The vector form applies the same 0.625 per component: 0 + 4 * 0.625 = 2.5 and 4 - 4 * 0.625
    // = 1.5, while equal ends stay at 2.
    EXPECT_EQ(Interpolation::LerpS2(Engine::Vector3(0, 2, 4), Engine::Vector3(4, 2, 0), 0.5f),
              Engine::Vector3(2.5f, 2, 1.5f));
}

TEST(CameraMathTest, SphericalAnglesRoundTrip) {
    // Starting from 1 shows that the zeros expected below are really written.
    float yaw = 1, pitch = 1;
    Math::ToSpherical({0, 0, 1}, yaw, pitch);
    EXPECT_FLOAT_EQ(yaw, 0);
    EXPECT_FLOAT_EQ(pitch, 0);
    Engine::Vector3 d;
    Math::ToCartesian(0, 0, d);
    EXPECT_EQ(d, Engine::Vector3(0, 0, 1));
    // Right and up: yaw = atan2(x, z), elevation positive looking up.
    Math::ToSpherical({1, 1, 0}, yaw, pitch);
    // acos(0) is a quarter turn and atan(1) an eighth. The input has length 1.414, but the way
    // back yields a unit vector, hence 0.707 per axis.
    EXPECT_NEAR(yaw, std::acos(0.f), 1e-6f);
    EXPECT_NEAR(pitch, std::atan(1.f), 1e-6f);
    Math::ToCartesian(yaw, pitch, d);
    EXPECT_NEAR(d.x, std::sqrt(0.5f), 1e-6f);
    EXPECT_NEAR(d.y, std::sqrt(0.5f), 1e-6f);
    // A vertical vector has no horizontal part to normalise and must give zero, not a division by
    // zero. In the next case the 9 is dropped and 3 / 5 = 0.6 remains.
    EXPECT_EQ(Math::VectorXZ({0, 5, 0}), Engine::Vector3(0));
    EXPECT_NEAR(Math::VectorXZ({3, 9, 4}).x, 0.6f, 1e-6f);
    // Yaw and roll without pitch: once the roll is gone, the up axis must be exactly vertical.
    Engine::Quaternion rolled = Engine::Math::Euler(0, 30, 40);
    Math::CorrectRotationUp(rolled);
    const Engine::Vector3 up = rolled * Engine::Vector3(0, 1, 0);
    EXPECT_NEAR(up.y, 1, 1e-5f);
}

TEST(ProfilerTest, ResultLineAndUnknownStop) {
    Profiler::Clear();
    Profiler::Start("a");
    Profiler::Stop("a");
    const auto lines = Profiler::GetResults();
    ASSERT_EQ(lines.size(), 1u);
    long ms = -1, us = -1;
    char tail[8] = {};
    // The width of 7 leaves room for the terminator in the 8-byte tail, and a count of 3 means
    // that both numbers and the tail were found.
    ASSERT_EQ(std::sscanf(lines[0].c_str(), "a %ld [ms] | %ld [us%7s", &ms, &us, tail), 3) << lines[0];
    EXPECT_EQ(std::string(tail), "]");
    EXPECT_EQ(lines[0], "a " + std::to_string(ms) + " [ms] | " + std::to_string(us) + " [us]");
    // Milliseconds are cut off, not rounded: 1500 us may show as 1 ms but not as 2.
    EXPECT_LE(ms * 1000, us);
    EXPECT_THROW(Profiler::Stop("never"), std::logic_error);
    Profiler::Clear();
}

TEST(RingPrimitiveTest, ClampedSegmentsAndBandGeometry) {
    Engine::Mesh mesh;
    // Two segments cannot enclose an area, so the count is raised to 3: two vertices and two
    // triangles per segment make 6 vertices and 18 indices.
    RingPrimitive::GenerateGeometry(mesh, 3, 3, 0.1f, 2);
    EXPECT_EQ(mesh.vertices.size(), 6u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    RingPrimitive::GenerateGeometry(mesh, 3, 3, 0.1f, 50);
    ASSERT_EQ(mesh.vertices.size(), 100u);
    for (size_t j = 0; j < 50; ++j) {
        // Even vertices lie on the outer edge, odd ones on the inner edge, which is the radius
        // less the width: 3 - 0.1 = 2.9.
        EXPECT_NEAR(glm::length(mesh.vertices[2 * j]), 3, 1e-5f);
        EXPECT_NEAR(glm::length(mesh.vertices[2 * j + 1]), 2.9f, 1e-5f);
        EXPECT_EQ(mesh.normals[2 * j], Engine::Vector3(0, -1, 0));
    }
    // Every index in range (the last segment wraps), and the first triangle's order flipped.
    for (uint32_t i : mesh.indices)
        EXPECT_LT(i, 100u);
    EXPECT_EQ(mesh.indices[0], 1u);
    EXPECT_EQ(mesh.indices[1], 0u);
    EXPECT_EQ(mesh.indices[2], 3u);
    // Index 299 is the last one; it points back to vertex 1, which closes the ring without
    // duplicate vertices.
    EXPECT_EQ(mesh.indices[6 * 49 + 5], 1u);
    RingPrimitive::GenerateGeometry(mesh, 500, 0, 0.1f, 1000); // clamped, and no division by zero
    // 1000 segments come down to 100, with two vertices each.
    EXPECT_EQ(mesh.vertices.size(), 200u);
    for (const auto& uv : mesh.uvs)
        EXPECT_TRUE(std::isfinite(uv.x));
}

TEST(RingPrimitiveTest, CreateMakesTurnedDebugRing) {
    Engine::Testing::World w;
    Engine::SceneObject* ring = RingPrimitive::Create(3, 3, 0.1f, 50, Engine::Color(1, 0, 0, 1));
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->name(), "DebugRing");
    auto* r = ring->GetComponent<Engine::MeshRenderer>();
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->mesh->vertices.size(), 100u);
    EXPECT_EQ(r->sharedMaterial->shader(), "VertexLit");
    // The object is turned upside down, so the mesh normals of (0, -1, 0) point up in the world.
    EXPECT_NEAR((ring->transform().rotation() * Engine::Vector3(0, 1, 0)).y, -1, 1e-5f);
    // Generating again on the same object replaces the geometry: 10 segments, 20 vertices.
    RingPrimitive::Generate(ring, 1, 2, 0.1f, 10);
    EXPECT_EQ(r->mesh->vertices.size(), 20u);
}

TEST(DebugTest, AssertLogsAndActivationHelpers) {
    Engine::Testing::World w;
    Debug::Assert(true, "fine");
    // A failed assertion only logs; the test carries on after it.
    Debug::Assert(false, "broken");
    EXPECT_TRUE(w.log.Contains("Assert! broken", Engine::LogLevel::Error));
    EXPECT_FALSE(w.log.Contains("fine"));
    auto* root = w.Create("root");
    auto* child = w.Create("child", root);
    Debug::SetActiveRecursively(root, false);
    EXPECT_FALSE(Debug::IsActive(root));
    EXPECT_FALSE(Debug::IsActive(child));
    EXPECT_FALSE(Debug::IsActive(nullptr));
    Debug::SetActive(nullptr, true); // nothing happens
    root->transform().SetPosition({1, 2, 3});
    EXPECT_EQ(Debug::GetCentroid(root), Engine::Vector3(1, 2, 3));
}

TEST(GUIUtilsTest, NumberFieldsReadBackOnlyFiniteNumbers) {
    float v = 7;
    // Refused for being empty, not a number, followed by other text, not finite, or too large for
    // a float. None of them may touch v, which the check after the loop confirms.
    for (const char* bad : {"", "abc", "1.5x", "nan", "inf", "1e99"})
        EXPECT_FALSE(GUIUtils::ParseNumber(bad, v)) << bad;
    EXPECT_EQ(v, 7);
    EXPECT_TRUE(GUIUtils::ParseNumber(" -2.25 ", v));
    EXPECT_EQ(v, -2.25f);
    // Exact equality: the text must carry enough digits to give back the same float.
    EXPECT_TRUE(GUIUtils::ParseNumber(GUIUtils::NumberText(0.1f), v));
    EXPECT_EQ(v, 0.1f);
}

} // namespace
} // namespace Game::Testing
