#pragma once
// Draws a scene: every enabled camera (render-texture cameras first, then by depth), then the overlays.
// Per camera: the point and spot lights under the quality's light budget (listed per screen tile), the sun's
// shadow map fitted to the view, the opaque meshes culled against the view, sorted by material and mesh and
// drawn instanced, the sky where nothing was drawn, transparent ones back to front with blending, then the
// debug shapes. Cameras drawing to the screen go through a multisampled target when the quality asks for it.
// A camera with enabled image filters draws off screen first and reaches its target through them.
// Level-of-detail groups are updated from the main camera first. Does nothing without a current display.
#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/DebugLines.h"
#include "engine/render/DynamicGeometry.h"
#include "engine/render/Gl.h"
#include "engine/render/LightBudget.h"
#include "engine/render/LightTiles.h"
#include "engine/render/MultisampleTarget.h"
#include "engine/render/PostProcess.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Shader.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/Sky.h"
#include "engine/scene/Scene.h"

namespace Engine {

class Camera;
class ImageFilter;
class Light;
class LODGroup;
class Material;
class Mesh;
class Renderer;
class RenderOverlay;
struct QualityPreset;

// What the last Render() did, summed over its cameras, and the quality settings it drew with.
struct RenderStats {
    int drawCalls = 0;
    int renderersDrawn = 0;
    int culled = 0;
    int cameras = 0;
    int shadowMapSize = 0; // texels per side of each of the sun's shadow maps; 0 when no shadow was drawn
    float shadowDistance = 0.f;
    int shadowCascades = 0;
    int shadowCasters = 0; // summed over the cascades
    int shadowDrawCalls = 0;
    int lightBudget = 0;
    int lightsInView = 0;     // point and spot lights reaching into a view
    int lightsUsed = 0;       // of those, the ones lit under the budget
    int lightTileEntries = 0; // lights listed over the views' 32-pixel tiles
    int msaaSamples = 1;
    int shaderLod = 0;
    ShaderVariant shaderVariant = ShaderVariant::SoftestShadows;
    float lodBias = 1.f;
    int lodGroups = 0;
    int skies = 0;           // cameras that drew the procedural sky
    int filteredCameras = 0; // cameras whose picture went through image filters
    int imageFilters = 0;    // filter materials drawn, summed over the cameras
    int debugShapes = 0;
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
    // The camera level-of-detail groups measure themselves against: the main camera when it is in this
    // scene, else the first screen camera, else any.
    Camera* lodCamera() const;

    void AddOverlay(RenderOverlay* overlay);
    void RemoveOverlay(RenderOverlay* overlay);

    // Called by the components themselves when they are enabled and disabled.
    void AddRenderer(Renderer* r);
    void RemoveRenderer(Renderer* r);
    void AddCamera(Camera* c);
    void RemoveCamera(Camera* c);
    void AddLight(Light* l);
    void RemoveLight(Light* l);
    void AddLODGroup(LODGroup* g);
    void RemoveLODGroup(LODGroup* g);
    void AddImageFilter(ImageFilter* f);
    void RemoveImageFilter(ImageFilter* f);
    const std::vector<Renderer*>& renderers() const { return renderers_; }

private:
    struct Item {
        uint64_t key;
        const Material* material;
        Renderer* renderer;
        Mesh* mesh;
        float distance;
    };
    struct InstanceData {
        Matrix4 model;
        Vector4 params; // see kInstanceParamsSlot
    };
    void UpdateLODs();
    void RenderCamera(Camera& camera, const QualityPreset& quality, const SceneProgram& program,
                      bool multisample);
    bool BindTarget(Camera& camera, bool multisample);
    // The materials of the camera's enabled filters for this picture, into filterChain_.
    void CollectFilters(Camera& camera, int width, int height);
    void Collect(Camera& camera);
    void SelectLights(Camera& camera, const QualityPreset& quality, const SceneProgram& program, int x, int y,
                      int w, int h);
    bool RenderShadowMap(Camera& camera, const QualityPreset& quality, const SceneProgram& program);
    void SetCameraUniforms(Camera& camera, const SceneProgram& program, bool shadows, float shadowDistance);
    void ApplyMaterial(const SceneProgram& program, const Material& m);
    void DrawMeshRun(const SceneProgram& program, const Item* items, int count, int firstInstance);
    void DrawGeometry(const SceneProgram& program, Camera& camera, Item& item);
    void EnsureBuffers();

    Scene& scene_;
    RenderSettings settings_;
    RenderStats stats_;
    std::vector<Renderer*> renderers_;
    std::vector<Renderer*> simulated_;
    std::vector<Camera*> cameras_;
    std::vector<Camera*> cameraOrder_;
    std::vector<Light*> lights_;
    std::vector<LODGroup*> lodGroups_;
    std::vector<ImageFilter*> imageFilters_;
    std::vector<const Material*> filterChain_;
    std::vector<RenderOverlay*> overlays_;
    std::vector<RenderOverlay*> overlayOrder_;

    // Reused every frame so the hot path does not allocate once it has warmed up.
    std::vector<Item> opaque_;
    std::vector<Item> transparent_;
    std::vector<Item> casters_;
    std::vector<InstanceData> instances_;
    std::vector<Matrix4> casterInstances_;
    DynamicGeometry geometry_;
    LightBudget lightBudget_;
    LightTiles lightTiles_;
    Vector3 tiles_{0.f}; // the viewport's origin and tiles across, for the shader
    LightBlock lightBlock_;
    ShadowMap shadowMap_;
    ShadowView shadowViews_[2];
    int shadowCascades_ = 0;
    float shadowSplit_ = 0.f; // camera distance where the second cascade takes over
    SkyRenderer sky_;
    DebugLineRenderer debugLines_;
    MultisampleTarget multisample_;
    PostProcess postProcess_;
    Gl::Buffer instanceBuffer_;
    Gl::Buffer casterBuffer_;
    Gl::Buffer lightBuffer_;
    Gl::VertexArray dynamicVao_;
    Gl::Buffer dynamicVbo_;
    Gl::Buffer dynamicIbo_;
    const Material* boundMaterial_ = nullptr;
};

} // namespace Engine
