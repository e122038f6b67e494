/*
 * Draws a scene through its cameras, then draws the overlays on top. Render first settles levels
 * of detail, then takes the cameras in order; for each one it collects and sorts the visible
 * renderers, picks lights, fills the shadow map, uploads the mesh instances and draws opaque
 * items, sky, transparent items, debug shapes and filters. The item lists, light block, shadow
 * views and instance buffer are shared members refilled for each camera, so the steps within a
 * camera depend on their order. Registered objects are held as raw pointers and must be removed
 * before they are destroyed.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/DebugDraw.h"
#include "engine/render/Display.h"
#include "engine/render/ImageFilter.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/QualitySettings.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
// Takes out every copy of x and keeps the order of the rest; a pointer that is not in the list
// changes nothing.
template <class T> void EraseValue(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

// Shadow acne is kept off by pushing the receiver along its normal by a texel and its depth a few
// centimetres towards the sun, and the casters' depth a little away from it.
constexpr float kNormalOffsetTexels = 1.5f;
// SetCameraUniforms divides this by the depth range of each shadow view, so the push stays the
// same in metres however deep the view is.
constexpr float kDepthBiasMetres = 0.05f;
constexpr float kCasterSlopeBias = 1.5f;
constexpr float kCasterConstantBias = 2.f;
// Shadows fade out over the last part of their distance instead of ending in a line.
constexpr float kShadowFadeStart = 0.85f;
// With two cascades the sharp one covers this share of the shadow distance.
constexpr float kNearCascadeShare = 0.2f;

// Each layer is one bit of the mask: layer 3 is drawn when bit 3 (value 8) is set.
bool LayerVisible(const Camera& camera, const Renderer& r) {
    return (camera.cullingMask >> r.gameObject().layer()) & 1u;
}
} // namespace

RenderSettings& RenderSettings::Of(Scene& scene) {
    return scene.System<RenderSystem>().settings();
}

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {
    // The procedural sky reads its turn ("_Rotation", degrees about the vertical) from here.
    settings_.skybox = std::make_shared<Material>("Skybox/Procedural");
}
// A renderer that outlives this system must not keep an index into its lists. -1 marks it as not
// listed, which is what AddRenderer tests before it appends.
RenderSystem::~RenderSystem() {
    for (Renderer* r : renderers_)
        r->slot_ = -1;
    for (Renderer* r : simulated_)
        r->simulateSlot_ = -1;
}

// Each renderer stores its own index in both lists, which makes removal quick and a second call
// harmless. The two slots are tested apart, so calling again after simulates() has become true
// adds it to the stepped list alone.
void RenderSystem::AddRenderer(Renderer* r) {
    if (r->slot_ < 0) {
        r->slot_ = static_cast<int>(renderers_.size());
        renderers_.push_back(r);
    }
    if (r->simulates() && r->simulateSlot_ < 0) {
        r->simulateSlot_ = static_cast<int>(simulated_.size());
        simulated_.push_back(r);
    }
}

// Moves the last entry into the gap instead of shifting the rest: removing slot 1 from A, B, C, D
// leaves A, D, C with D's slot now 1. The order of renderers therefore means nothing, and drawing
// relies on the sorts in Collect.
void RenderSystem::RemoveRenderer(Renderer* r) {
    if (r->slot_ >= 0) {
        Renderer* last = renderers_.back();
        renderers_[static_cast<size_t>(r->slot_)] = last;
        last->slot_ = r->slot_;
        renderers_.pop_back();
        // This has to follow the update of the moved entry: when r is itself the last one, that
        // update writes to r's own slot.
        r->slot_ = -1;
    }
    if (r->simulateSlot_ >= 0) {
        Renderer* last = simulated_.back();
        simulated_[static_cast<size_t>(r->simulateSlot_)] = last;
        last->simulateSlot_ = r->simulateSlot_;
        simulated_.pop_back();
        r->simulateSlot_ = -1;
    }
}

void RenderSystem::AddCamera(Camera* c) {
    cameras_.push_back(c);
}
void RenderSystem::RemoveCamera(Camera* c) {
    EraseValue(cameras_, c);
}
void RenderSystem::AddLight(Light* l) {
    lights_.push_back(l);
}
void RenderSystem::RemoveLight(Light* l) {
    EraseValue(lights_, l);
}
void RenderSystem::AddLODGroup(LODGroup* g) {
    if (std::find(lodGroups_.begin(), lodGroups_.end(), g) == lodGroups_.end()) lodGroups_.push_back(g);
}
void RenderSystem::RemoveLODGroup(LODGroup* g) {
    EraseValue(lodGroups_, g);
}
void RenderSystem::AddImageFilter(ImageFilter* f) {
    if (std::find(imageFilters_.begin(), imageFilters_.end(), f) == imageFilters_.end())
        imageFilters_.push_back(f);
}
void RenderSystem::RemoveImageFilter(ImageFilter* f) {
    EraseValue(imageFilters_, f);
}
void RenderSystem::AddOverlay(RenderOverlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}
void RenderSystem::RemoveOverlay(RenderOverlay* o) {
    EraseValue(overlays_, o);
}

// The first directional light added wins, and null means the scene has none. The shadow pass, the
// sky and the uniforms all ask here, so they agree on the light.
Light* RenderSystem::sun() const {
    for (Light* l : lights_)
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

// The main camera counts only when it is registered with this system. After it comes the first
// camera that draws to the screen, then the first of any kind, and null when there are none.
Camera* RenderSystem::lodCamera() const {
    Camera* main = Camera::main();
    if (main && std::find(cameras_.begin(), cameras_.end(), main) != cameras_.end()) return main;
    for (Camera* c : cameras_)
        if (!c->targetTexture) return c;
    return cameras_.empty() ? nullptr : cameras_.front();
}

void RenderSystem::FrameUpdate(float dt) {
    // A particle system may disable itself (and leave this list) while it is stepped.
    for (size_t i = 0; i < simulated_.size(); ++i) {
        Renderer* r = simulated_[i];
        r->Simulate(dt);
        // A different renderer at this index means r removed itself and the last entry took its
        // place, so the index steps back to give that one its turn. At index 0 the unsigned value
        // wraps round and the loop's increment brings it back to 0. If r was the last entry, the
        // loop just ends.
        if (i < simulated_.size() && simulated_[i] != r) --i;
    }
}

// Runs on the first frame that has a display and a working program. The instance buffer is made
// first and stands for the whole set, so anything added here is created along with it.
void RenderSystem::EnsureBuffers() {
    if (instanceBuffer_.valid()) return;
    instanceBuffer_ = Gl::MakeBuffer();
    casterBuffer_ = Gl::MakeBuffer();
    lightBuffer_ = Gl::MakeBuffer();
    dynamicVao_ = Gl::MakeVertexArray();
    dynamicVbo_ = Gl::MakeBuffer();
    dynamicIbo_ = Gl::MakeBuffer();
    glBindVertexArray(dynamicVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_.get());
    // The vertex array remembers this binding, so DrawGeometry can upload indices after binding
    // only the vertex array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, dynamicIbo_.get());
    const auto stride = static_cast<GLsizei>(sizeof(DynamicVertex));
    auto attrib = [&](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(VertexSlot::Position, 3, offsetof(DynamicVertex, position));
    attrib(VertexSlot::Normal, 3, offsetof(DynamicVertex, normal));
    attrib(VertexSlot::Uv, 2, offsetof(DynamicVertex, uv));
    attrib(VertexSlot::Color, 4, offsetof(DynamicVertex, color));
    glBindVertexArray(0);
    glBindBuffer(GL_UNIFORM_BUFFER, lightBuffer_.get());
    // Storage is reserved at full size here because SelectLights only overwrites the contents.
    glBufferData(GL_UNIFORM_BUFFER, sizeof(LightBlock), nullptr, GL_STREAM_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
}

// One camera decides the level for all groups. Without a camera the groups are not updated in this
// frame.
void RenderSystem::UpdateLODs() {
    stats_.lodGroups = static_cast<int>(lodGroups_.size());
    if (lodGroups_.empty()) return;
    Camera* camera = lodCamera();
    if (!camera) return;
    const float lodBias = QualitySettings::Current().lodBias;
    const float dt = scene_.clock().deltaTime();
    for (LODGroup* g : lodGroups_)
        g->UpdateLOD(*camera, lodBias, dt);
}

void RenderSystem::Render() {
    stats_ = {};
    // Levels of detail are chosen headless and windowed alike, with or without a context.
    UpdateLODs();
    Display* display = Display::Current();
    if (!display) return;

    const QualityPreset& quality = QualitySettings::Current();
    const int shaderLod = QualitySettings::GlobalMaximumShaderLOD();
    const ShaderVariantInfo& variant = VariantForShaderLOD(shaderLod);
    stats_.shaderLod = shaderLod;
    stats_.shaderVariant = variant.variant;
    stats_.lodBias = quality.lodBias;
    stats_.lightBudget = quality.lightBudget;
    const SceneProgram& program = SceneProgram::Get(variant.variant);
    if (!program.ok()) return;
    EnsureBuffers();

    // Sorted in a copy, since lodCamera depends on the order in which cameras were added.
    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    // Cameras drawing into textures go first, so screen cameras can show this frame's picture of
    // them. Within each kind a lower depth draws earlier, and the stable sort keeps equal depths
    // in the order they were added.
    std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    const bool toScreen = std::any_of(cameraOrder_.begin(), cameraOrder_.end(),
                                      [](const Camera* c) { return c->targetTexture == nullptr; });
    bool multisample = false;
    // The target is asked for only when some camera needs it. If it yields a single sample, the
    // cameras draw straight to the window instead.
    if (toScreen && quality.msaa > 1)
        multisample = multisample_.Ensure(display->width(), display->height(), quality.msaa) > 1;
    stats_.msaaSamples = multisample ? multisample_.samples() : 1;

    for (Camera* c : cameraOrder_)
        RenderCamera(*c, quality, program, multisample);
    // All screen cameras share the multisampled target, so it is resolved once, after the last of
    // them and before the overlays draw to the window.
    if (multisample) multisample_.ResolveToScreen();

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glBindVertexArray(0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, display->width(), display->height());
    if (!overlays_.empty()) {
        overlayOrder_.assign(overlays_.begin(), overlays_.end());
        std::stable_sort(overlayOrder_.begin(), overlayOrder_.end(),
                         [](const RenderOverlay* a, const RenderOverlay* b) {
                             return a->OverlayOrder() < b->OverlayOrder();
                         });
        for (RenderOverlay* o : overlayOrder_) {
            // Set again for each overlay, because the one before may have left another viewport.
            glViewport(0, 0, display->width(), display->height());
            o->DrawOverlay(display->width(), display->height());
        }
    }
}

// Only a render texture can fail to bind; the two screen targets report success. RenderCamera
// calls this again whenever another pass has taken over the framebuffer.
bool RenderSystem::BindTarget(Camera& camera, bool multisample) {
    if (camera.targetTexture) return camera.targetTexture->Bind();
    if (multisample)
        multisample_.Bind();
    else
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return true;
}

// Gathers the materials of the filters that sit on this camera's own object, in the order they
// were added. A filter that returns null is left out for this frame. FilterImage receives the
// frame's time step, so this should run once per camera and frame.
void RenderSystem::CollectFilters(Camera& camera, int width, int height) {
    filterChain_.clear();
    if (imageFilters_.empty()) return;
    const float dt = scene_.clock().deltaTime();
    const SceneObject* owner = &camera.gameObject();
    for (ImageFilter* f : imageFilters_)
        if (&f->gameObject() == owner)
            if (const Material* m = f->FilterImage(dt, width, height)) filterChain_.push_back(m);
}

void RenderSystem::RenderCamera(Camera& camera, const QualityPreset& quality, const SceneProgram& program,
                                bool multisample) {
    const Rect r = camera.pixelRect();
    const int targetX = Math::RoundToInt(r.x), targetY = Math::RoundToInt(r.y);
    const int w = Math::RoundToInt(r.width), h = Math::RoundToInt(r.height);
    if (w <= 0 || h <= 0) return;
    if (!BindTarget(camera, multisample)) return;
    ++stats_.cameras;

    // A filtered picture is drawn off screen at the origin, then filtered into the camera's rectangle.
    // An anti-aliased screen camera keeps its samples: it draws into the multisampled target as usual
    // and hands the filters its resolved picture.
    CollectFilters(camera, w, h);
    // If the off-screen picture cannot be made, the camera is still drawn, just without its
    // filters.
    const bool filtered = !filterChain_.empty() && postProcess_.Ensure(w, h);
    // True for a filtered camera that draws into a texture, or to a screen without anti-aliasing.
    // For an anti-aliased screen camera filtered stays true while this is false, which is why both
    // flags are tested later.
    const bool offScreen = filtered && !(multisample && !camera.targetTexture);
    auto bindPicture = [&] {
        if (offScreen)
            postProcess_.BindPicture();
        else
            BindTarget(camera, multisample);
    };
    bindPicture();
    const int x = offScreen ? 0 : targetX, y = offScreen ? 0 : targetY;

    Collect(camera);
    SelectLights(camera, quality, program, x, y, w, h);
    // The shadow pass draws into its own target, so it goes before this camera's.
    const bool shadows = RenderShadowMap(camera, quality, program);
    // The shadow pass leaves its own target bound; without this the camera would draw into that.
    if (shadows) bindPicture();

    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor, so this is what keeps one camera's clear
    // out of another's part of the target.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    if (offScreen && !(clear & GL_COLOR_BUFFER_BIT)) {
        // A camera drawing over what is already there filters that too; the depth below is not carried.
        BindTarget(camera, multisample);
        postProcess_.TakePictureFromBound(targetX, targetY);
        glViewport(x, y, w, h);
        glEnable(GL_SCISSOR_TEST);
        glScissor(x, y, w, h);
        // The picture's depth has nothing to do with this target, so it is cleared even under
        // CameraClearFlags::Nothing.
        clear |= GL_DEPTH_BUFFER_BIT;
    }
    // glClear obeys the depth mask too, so depth writes must be on before it.
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);

    program.Use();
    SetCameraUniforms(camera, program, shadows, quality.shadowDistance);
    // Makes the first draw set its material afresh, since materials may have been edited and
    // texture unit 0 reused since the last camera.
    boundMaterial_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // One upload of every mesh instance this camera draws, opaque runs first.
    instances_.clear();
    auto instance = [](const Renderer& rd) {
        return InstanceData{rd.transform().localToWorldMatrix(),
                            Vector4(rd.receiveShadows ? 1.f : 0.f, rd.lodFade(), 0.f, 0.f)};
    };
    for (const Item& it : opaque_)
        if (it.mesh) instances_.push_back(instance(*it.renderer));
    // Items without a mesh take no place in the buffer. Three opaque meshes and two opaque
    // geometry items make this 3, the index of the first transparent mesh.
    const int transparentBase = static_cast<int>(instances_.size());
    for (const Item& it : transparent_)
        if (it.mesh) instances_.push_back(instance(*it.renderer));
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(InstanceData)),
                 instances_.data(), GL_STREAM_DRAW);

    int next = 0;
    for (size_t i = 0; i < opaque_.size();) {
        Item& first = opaque_[i];
        if (!first.mesh) {
            DrawGeometry(program, camera, first);
            ++i;
            continue;
        }
        size_t j = i + 1;
        // Collect has put equal meshes with equal keys side by side. The material is compared by
        // address as well, so two materials that share a key are never merged. For meshes A, A, B
        // in one material the runs hold 2 and 1 items, and next goes 0, 2, 3, in step with the
        // order of the upload.
        while (j < opaque_.size() && opaque_[j].mesh == first.mesh && opaque_[j].material == first.material)
            ++j;
        DrawMeshRun(program, &opaque_[i], static_cast<int>(j - i), next);
        next += static_cast<int>(j - i);
        i = j;
    }

    // The sky comes before the transparent items, which have to blend over it.
    if (camera.clearFlags == CameraClearFlags::Skybox && settings_.sky &&
        sky_.Draw(camera, settings_, sun())) {
        ++stats_.skies;
        // The sky uses its own program. Uniform values belong to the program object, so switching
        // back is enough and the camera's uniforms need not be set again.
        program.Use();
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    // Transparent surfaces are still tested against opaque depth but write none, so they cannot
    // hide one another.
    glDepthMask(GL_FALSE);
    next = transparentBase;
    // Drawn one by one, as merging equal meshes would break the far-to-near order. Only mesh items
    // advance next, matching how the instances were uploaded.
    for (Item& it : transparent_) {
        if (it.mesh)
            DrawMeshRun(program, &it, 1, next++);
        else
            DrawGeometry(program, camera, it);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);

    // Debug shapes belong to the picture on screen, not to what render textures show.
    if (!camera.targetTexture)
        if (const DebugDraw* debug = scene_.FindSystem<DebugDraw>(); debug && debug->active())
            stats_.debugShapes += debugLines_.Draw(debug->shapes(), camera.viewProjectionMatrix());
    // Switched off before the filters, so the camera's rectangle does not clip their passes.
    glDisable(GL_SCISSOR_TEST);

    if (filtered) {
        if (!offScreen) postProcess_.TakePictureFromBound(targetX, targetY);
        // The last filter is held back to draw into the camera's real target. With three filters
        // RunChain gets two and DrawLast the third; with one, RunChain gets a count of 0.
        const int last = static_cast<int>(filterChain_.size()) - 1;
        postProcess_.RunChain(filterChain_.data(), last);
        BindTarget(camera, multisample);
        postProcess_.DrawLast(filterChain_[static_cast<size_t>(last)], targetX, targetY, w, h);
        ++stats_.filteredCameras;
        stats_.imageFilters += last + 1;
        glEnable(GL_DEPTH_TEST);
    }
}

// Fills the opaque and transparent lists for one camera. Layer and level of detail are tested
// before the bounds, so the culled count covers only renderers rejected by the frustum.
void RenderSystem::Collect(Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum = camera.frustum();
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    for (Renderer* r : renderers_) {
        if (!LayerVisible(camera, *r) || !r->lodVisible()) continue;
        Mesh* mesh = r->drawMesh();
        // A null mesh is not skipped: it marks a renderer that builds its own geometry in
        // DrawGeometry. A mesh without indices has nothing to draw.
        if (mesh && mesh->indexCount() == 0) continue;
        const Bounds b = r->bounds();
        if (!frustum.Intersects(b)) {
            ++stats_.culled;
            continue;
        }
        const Material& m = r->drawMaterial();
        // Depth along the view direction, not straight-line distance: a centre 3 to the side and 4
        // ahead gives 4, not 5.
        const float distance = glm::dot(b.center - eye, forward);
        Item item{m.sortKey(), &m, r, mesh, distance};
        if (m.transparent())
            transparent_.push_back(item);
        else
            opaque_.push_back(item);
    }
    // Distance plays no part here; the order exists to bring equal materials and meshes together
    // for instancing.
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.mesh < b.mesh;
    });
    // sortingOrder outranks distance, so a near item of order 0 is drawn before a far item of
    // order 1. Within one order the farthest goes first, as blending requires.
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
}

// Must run before SetCameraUniforms, which passes on the tiles_ set here. The counts are added up
// over the cameras, so a light seen by two of them counts twice.
void RenderSystem::SelectLights(Camera& camera, const QualityPreset& quality, const SceneProgram& program,
                                int x, int y, int w, int h) {
    stats_.lightsInView +=
        lightBudget_.Select(lights_, camera.frustum(), camera.transform().position(), quality.lightBudget);
    stats_.lightsUsed += static_cast<int>(lightBudget_.chosen().size());
    lightBudget_.Pack(lightBlock_);
    // Pixels light themselves by their tile's list; the vertex-lit variant takes every light.
    if (InfoOf(program.variant()).perPixelLights) {
        lightTiles_.Build(camera, lightBudget_.chosen(), w, h);
        lightTiles_.Upload(kLightTilesTextureUnit);
        // The tiles are built for a picture of w by h pixels, so the corner of the rectangle
        // travels with the number of tiles per row.
        tiles_ =
            Vector3(static_cast<float>(x), static_cast<float>(y), static_cast<float>(lightTiles_.tilesX()));
        stats_.lightTileEntries += lightTiles_.entries();
    }
    glBindBuffer(GL_UNIFORM_BUFFER, lightBuffer_.get());
    glBufferSubData(GL_UNIFORM_BUFFER, 0, sizeof(LightBlock), &lightBlock_);
    glBindBuffer(GL_UNIFORM_BUFFER, 0);
    glBindBufferBase(GL_UNIFORM_BUFFER, kLightBlockBinding, lightBuffer_.get());
}

// Draws the casters for this camera into the shared shadow map, replacing what the previous camera
// left there. It therefore has to run right before the camera that uses it. On false,
// SetCameraUniforms sends zero shadow parameters.
bool RenderSystem::RenderShadowMap(Camera& camera, const QualityPreset& quality,
                                   const SceneProgram& program) {
    const Light* s = sun();
    if (!s || !s->shadows || s->shadowStrength <= 0.f || InfoOf(program.variant()).shadowTaps == 0 ||
        quality.shadowResolution <= 0 || quality.shadowDistance <= 0.f)
        return false;
    const int cascades = std::clamp(quality.shadowCascades, 1, QualitySettings::kMaxShadowCascades);
    const ShadowCasterProgram& caster = ShadowCasterProgram::Get();
    if (!caster.ok() || !shadowMap_.Ensure(quality.shadowResolution, cascades)) return false;

    shadowCascades_ = cascades;
    // At a shadow distance of 100 two cascades split at 20: the first covers the near plane to 20,
    // the second 20 to 100. A single cascade runs all the way to 100.
    shadowSplit_ = cascades > 1 ? quality.shadowDistance * kNearCascadeShare : quality.shadowDistance;
    shadowMap_.BeginPass();
    caster.Use();
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LESS);
    // Open meshes (planes, quads) cast from either side.
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kCasterSlopeBias, kCasterConstantBias);
    for (int c = 0; c < cascades; ++c) {
        ShadowView& view = shadowViews_[c];
        const float from = c == 0 ? camera.nearClipPlane : shadowSplit_;
        const float to = c == cascades - 1 ? quality.shadowDistance : shadowSplit_;
        view = ShadowView::Fit(camera, s->direction(), from, to, quality.shadowResolution);
        casters_.clear();
        for (Renderer* r : renderers_) {
            // There is no test against the camera's frustum, because an object outside the picture
            // can still throw a shadow into it. The shadow view decides through Admit instead.
            if (!r->castShadows || !r->lodVisible() || !LayerVisible(camera, *r)) continue;
            Mesh* mesh = r->drawMesh();
            if (!mesh || mesh->indexCount() == 0) continue;
            const Material& m = r->drawMaterial();
            if (m.transparent()) continue;
            if (!view.Admit(r->bounds())) continue;
            // Key and distance stay 0, as casters are sorted by mesh alone. Materials do not split
            // runs here, so one draw can cover renderers with different ones.
            casters_.push_back(Item{0, &m, r, mesh, 0.f});
        }
        std::sort(casters_.begin(), casters_.end(),
                  [](const Item& a, const Item& b) { return a.mesh < b.mesh; });
        casterInstances_.clear();
        for (const Item& it : casters_)
            casterInstances_.push_back(it.renderer->transform().localToWorldMatrix());

        shadowMap_.BeginCascade(c);
        const Matrix4 lightViewProj = view.viewProjection();
        glUniformMatrix4fv(caster.lightViewProj, 1, GL_FALSE, &lightViewProj[0][0]);
        glBindBuffer(GL_ARRAY_BUFFER, casterBuffer_.get());
        // New storage for each cascade, so draws already issued for the previous one keep their
        // matrices.
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(casterInstances_.size() * sizeof(Matrix4)),
                     casterInstances_.data(), GL_STREAM_DRAW);
        for (size_t i = 0; i < casters_.size();) {
            size_t j = i + 1;
            while (j < casters_.size() && casters_[j].mesh == casters_[i].mesh)
                ++j;
            Mesh& mesh = *casters_[i].mesh;
            mesh.Bind();
            // An attribute pointer records the buffer bound when it is set, so the caster buffer
            // must be bound again after the mesh.
            glBindBuffer(GL_ARRAY_BUFFER, casterBuffer_.get());
            for (GLuint col = 0; col < 4; ++col) {
                const GLuint slot = VertexSlot::Model + col;
                glEnableVertexAttribArray(slot);
                // The run's start goes into the offset, since the draw call has no first instance.
                // With 64-byte matrices, column 2 of caster 3 starts at 3 * 64 + 2 * 16 = 224.
                const size_t offset = i * sizeof(Matrix4) + col * sizeof(Vector4);
                glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                                      reinterpret_cast<const void*>(offset));
                glVertexAttribDivisor(slot, 1);
            }
            // DrawMeshRun enables this slot on the same meshes and points it at the other instance
            // buffer. The casters supply no such data, so it is turned off.
            glDisableVertexAttribArray(kInstanceParamsSlot);
            glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr,
                                    static_cast<GLsizei>(j - i));
            ++stats_.shadowDrawCalls;
            i = j;
        }
        stats_.shadowCasters += static_cast<int>(casters_.size());
    }
    // Left on, the offset would also shift the depth of the camera's own surfaces.
    glDisable(GL_POLYGON_OFFSET_FILL);
    glBindVertexArray(0);
    stats_.shadowMapSize = quality.shadowResolution;
    stats_.shadowDistance = quality.shadowDistance;
    stats_.shadowCascades = cascades;
    return true;
}

// Needs the program in use, and the results of SelectLights and RenderShadowMap for this same
// camera.
void RenderSystem::SetCameraUniforms(Camera& camera, const SceneProgram& p, bool shadows,
                                     float shadowDistance) {
    const Matrix4 vp = camera.viewProjectionMatrix();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &vp[0][0]);
    const Vector3 eye = camera.transform().position();
    glUniform3f(p.cameraPos, eye.x, eye.y, eye.z);
    const Color& amb = settings_.ambientLight;
    glUniform3f(p.ambient, amb.r, amb.g, amb.b);
    const Light* sunLight = sun();
    if (sunLight) {
        const Vector3 d = sunLight->direction();
        glUniform3f(p.lightDir, d.x, d.y, d.z);
        const Color& c = sunLight->color;
        glUniform3f(p.lightColor, c.r * sunLight->intensity, c.g * sunLight->intensity,
                    c.b * sunLight->intensity);
    } else {
        // With no directional light the colour is black, so the direction adds nothing but is
        // still a valid unit vector.
        glUniform3f(p.lightDir, 0, -1, 0);
        glUniform3f(p.lightColor, 0, 0, 0);
    }
    int fogMode = 0;
    // 0 means no fog, so the modes move up by one: Linear 1, Exponential 2, ExponentialSquared 3.
    // Reordering the enum changes these numbers.
    if (settings_.fog) fogMode = 1 + static_cast<int>(settings_.fogMode);
    glUniform1i(p.fogMode, fogMode);
    const Color& fc = settings_.fogColor;
    glUniform4f(p.fogColor, fc.r, fc.g, fc.b, fc.a);
    glUniform3f(p.fogParams, settings_.fogDensity, settings_.fogStartDistance, settings_.fogEndDistance);
    // A negative location means this variant has no such uniform.
    if (p.tiles >= 0) glUniform3f(p.tiles, tiles_.x, tiles_.y, tiles_.z);
    if (p.shadowParams < 0) return;
    if (!shadows || !sunLight) {
        glUniform4f(p.shadowParams, 0, 0, 0, 0);
        return;
    }
    shadowMap_.BindTexture(kShadowTextureUnit);
    Matrix4 matrices[2];
    Vector4 bias[2];
    // Both entries are filled even with one cascade: the index min(1, 0) repeats view 0, so
    // nothing unset reaches the shader.
    for (int c = 0; c < 2; ++c) {
        const ShadowView& view = shadowViews_[std::min(c, shadowCascades_ - 1)];
        matrices[c] = view.viewProjection();
        const float depthRange = std::max(view.farZ - view.nearZ, 1e-3f);
        // The first part grows with the texel, so a coarser cascade is offset further. The second
        // turns metres into a share of the depth range: 0.05 over a range of 200 is 0.00025.
        bias[c] = Vector4(view.texelSize() * kNormalOffsetTexels, kDepthBiasMetres / depthRange, 0.f, 0.f);
    }
    glUniformMatrix4fv(p.shadowMatrix, 2, GL_FALSE, &matrices[0][0][0]);
    glUniform4fv(p.shadowBias, 2, &bias[0][0]);
    glUniform4f(p.shadowParams, 1.f / static_cast<float>(shadowMap_.resolution()),
                static_cast<float>(shadowCascades_), shadowSplit_,
                std::clamp(sunLight->shadowStrength, 0.f, 1.f));
    // A distance of 100 starts the fade at 85 and sends 1/15 as its slope. The lower limit keeps a
    // tiny distance from dividing by zero.
    const float fadeStart = shadowDistance * kShadowFadeStart;
    glUniform2f(p.shadowFade, fadeStart, 1.f / std::max(shadowDistance - fadeStart, 1e-3f));
}

void RenderSystem::ApplyMaterial(const SceneProgram& p, const Material& m) {
    // Compares addresses, not contents, so a material changed between two of its draws in a row
    // keeps the old values until another material or the next camera comes.
    if (boundMaterial_ == &m) return;
    boundMaterial_ = &m;
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(p.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(p.lit, m.lit() ? 1 : 0);
    glUniform3f(p.emission, m.emission.r, m.emission.g, m.emission.b);
    (m.mainTexture ? *m.mainTexture : *Texture2D::White()).Bind(0);
}

// Takes mesh and material from the first item only, so all count items must share them, and their
// instances must lie together in the buffer from firstInstance on.
void RenderSystem::DrawMeshRun(const SceneProgram& program, const Item* items, int count, int firstInstance) {
    Mesh& mesh = *items[0].mesh;
    ApplyMaterial(program, *items[0].material);
    glEnable(GL_CULL_FACE);
    mesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    // The pointers are set again for each run because they carry its starting point.
    const size_t base = static_cast<size_t>(firstInstance) * sizeof(InstanceData);
    for (GLuint c = 0; c < 4; ++c) {
        const GLuint slot = VertexSlot::Model + c;
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                              reinterpret_cast<const void*>(base + c * sizeof(Vector4)));
        glVertexAttribDivisor(slot, 1);
    }
    glEnableVertexAttribArray(kInstanceParamsSlot);
    glVertexAttribPointer(kInstanceParamsSlot, 4, GL_FLOAT, GL_FALSE, sizeof(InstanceData),
                          reinterpret_cast<const void*>(base + offsetof(InstanceData, params)));
    glVertexAttribDivisor(kInstanceParamsSlot, 1);
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.renderersDrawn += count;
}

// Rebuilds and uploads the geometry for each camera, which lets a renderer shape it to the view.
// The shared buffers hold one item at a time, so each is drawn before the next is built.
void RenderSystem::DrawGeometry(const SceneProgram& program, Camera& camera, Item& item) {
    geometry_.Clear();
    item.renderer->BuildGeometry(camera, geometry_);
    if (geometry_.empty()) return;
    ApplyMaterial(program, *item.material);
    glDisable(GL_CULL_FACE); // lines, trails and billboards are seen from both sides
    glBindVertexArray(dynamicVao_.get());
    // The vertices are already in world space, so the model matrix must be the identity. A
    // disabled array makes the shader read the constant set here: column 2 becomes (0, 0, 1, 0).
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(VertexSlot::Model + c);
        Vector4 column(0);
        column[static_cast<int>(c)] = 1.f;
        glVertexAttrib4f(VertexSlot::Model + c, column.x, column.y, column.z, column.w);
    }
    glDisableVertexAttribArray(kInstanceParamsSlot);
    glVertexAttrib4f(kInstanceParamsSlot, item.renderer->receiveShadows ? 1.f : 0.f, item.renderer->lodFade(),
                     0.f, 0.f);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(geometry_.vertices.size() * sizeof(DynamicVertex)),
                 geometry_.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(geometry_.indices.size() * sizeof(uint32_t)),
                 geometry_.indices.data(), GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(geometry_.indices.size()), GL_UNSIGNED_INT, nullptr);
    ++stats_.drawCalls;
    ++stats_.renderersDrawn;
}

} // namespace Engine
