#pragma once
// Draws a scene: every enabled camera (render-texture cameras first, then by depth), then the overlays.
// Opaque meshes are culled against the view, sorted by material and mesh and drawn instanced;
// transparent ones follow back to front with blending. Does nothing without a current display.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/Gl.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Camera;
class Light;
class Material;
class Mesh;
class Renderer;
class RenderOverlay;

// Counts of the last Render(), summed over its cameras.
struct RenderStats {
    int drawCalls = 0;
    int renderersDrawn = 0;
    int culled = 0;
    int cameras = 0;
};

class RenderSystem : public SceneSystem {
public:
    explicit RenderSystem(Scene& scene);
    ~RenderSystem() override;
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    int Order() const override { return 1000; }
    void FrameUpdate(float dt) override;
    void Render() override;

    RenderSettings& settings() { return settings_; }
    const RenderStats& stats() const { return stats_; }
    // The first enabled directional light, or null.
    Light* sun() const;

    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);

    // Called by the components themselves when they are enabled and disabled.
    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddLight(Light* l);
    void RemoveLight(Light* l);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

private:
    struct Item {
        uint64_t key;
        const Material* material;
        Renderer* renderer;
        Mesh* mesh;
        float distance;
    };
    void RenderCamera(Camera& camera);
    void Collect(Camera& camera);
    void SetCameraUniforms(Camera& camera);
    void ApplyMaterial(const Material& m);
    void DrawMeshRun(const Item* items, int count, int firstInstance);
    void DrawGeometry(Camera& camera, Item& item);
    void EnsureBuffers();

    Scene& scene_;
    RenderSettings settings_;
    RenderStats stats_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> simulated_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> cameraOrder_;
    std::vector<Light*> lights_;
    std::vector<RenderOverlay*> overlays_;
    std::vector<RenderOverlay*> overlayOrder_;

    // Reused every frame so the hot path does not allocate once it has warmed up.
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<Matrix4> instances_;
    DynamicGeometry geometry_;
    Gl::Buffer instanceBuffer_;
    Gl::VertexArray dynamicVao_;
    Gl::Buffer dynamicVbo_;
    Gl::Buffer dynamicIbo_;
    const Material* boundMaterial_ = nullptr;
};

} // namespace Engine
