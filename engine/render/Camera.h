#pragma once
#include "engine/scene/FieldCodec.h"
// A view into the scene. Screen points are in pixels with the origin at the bottom-left, y up;
// viewport points run 0..1 over the camera's rect; z is the distance along the camera's forward axis.
#include <cstdint>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"

namespace Engine {

class RenderTexture;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };
NLOHMANN_JSON_SERIALIZE_ENUM(CameraClearFlags, {{CameraClearFlags::Skybox, "Skybox"},
                                                {CameraClearFlags::SolidColor, "SolidColor"},
                                                {CameraClearFlags::Depth, "Depth"},
                                                {CameraClearFlags::Nothing, "Nothing"}})

// Six planes with normals pointing inside.
struct Frustum {
    Vector4 planes[6];
    static Frustum FromMatrix(const Matrix4& viewProjection);
    bool Intersects(const Bounds& b) const;
};

class Camera : public Component {
    VANTAGE_COMPONENT("Camera")
public:
    float fieldOfView = 60.f; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.f;
    bool orthographic = false;
    float orthographicSize = 5.f; // half the view height in world units
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.f};
    Rect rect{0, 0, 1, 1}; // normalized viewport
    float depth = 0.f;     // lower draws first
    uint32_t cullingMask = Layers::kAll;
    std::shared_ptr<RenderTexture> targetTexture;

    // The enabled camera tagged "MainCamera", else the first enabled camera; null when none.
    static Camera* main();
    static const std::vector<Camera*>& allCameras();

    // Size of what the camera draws into: its target texture, else the display (1280 x 720 without one).
    int targetWidth() const;
    int targetHeight() const;
    Rect pixelRect() const;
    int pixelWidth() const;
    int pixelHeight() const;
    float aspect() const;

    Matrix4 worldToCameraMatrix() const; // camera space: +Z forward, left-handed
    Matrix4 projectionMatrix() const;    // GL clip space, z in -1..1
    Matrix4 viewProjectionMatrix() const { return projectionMatrix() * worldToCameraMatrix(); }
    Frustum frustum() const { return Frustum::FromMatrix(viewProjectionMatrix()); }
    bool IsVisible(const Bounds& worldBounds) const { return frustum().Intersects(worldBounds); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    void OnEnable() override;
    void OnDisable() override;

    template <class B> static void Describe(B& t) {
        t.Field("fieldOfView", &Camera::fieldOfView);
        t.Field("nearClipPlane", &Camera::nearClipPlane);
        t.Field("farClipPlane", &Camera::farClipPlane);
        t.Field("orthographic", &Camera::orthographic);
        t.Field("orthographicSize", &Camera::orthographicSize);
        t.Field("clearFlags", &Camera::clearFlags);
        t.Field("backgroundColor", &Camera::backgroundColor);
        t.Field("rect", &Camera::rect);
        t.Field("depth", &Camera::depth);
        t.Field("cullingMask", &Camera::cullingMask);
    }
};

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::CameraClearFlags, {Engine::CameraClearFlags::Skybox, "Skybox"}, {Engine::CameraClearFlags::SolidColor, "SolidColor"}, {Engine::CameraClearFlags::Depth, "Depth"}, {Engine::CameraClearFlags::Nothing, "Nothing"})
