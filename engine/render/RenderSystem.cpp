#include "engine/render/RenderSystem.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderOverlay.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

namespace {
template <class T> void EraseValue(std::vector<T*>& v, T* x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}
} // namespace

RenderSettings& RenderSettings::Of(Scene& scene) {
    return scene.System<RenderSystem>().settings();
}

RenderSystem::RenderSystem(Scene& scene) : scene_(scene) {}
RenderSystem::~RenderSystem() {
    for (Renderer* r : renderers_)
        r->slot_ = -1;
    for (Renderer* r : simulated_)
        r->simulateSlot_ = -1;
}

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

void RenderSystem::RemoveRenderer(Renderer* r) {
    if (r->slot_ >= 0) {
        Renderer* last = renderers_.back();
        renderers_[static_cast<size_t>(r->slot_)] = last;
        last->slot_ = r->slot_;
        renderers_.pop_back();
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
void RenderSystem::AddOverlay(RenderOverlay* o) {
    if (std::find(overlays_.begin(), overlays_.end(), o) == overlays_.end()) overlays_.push_back(o);
}
void RenderSystem::RemoveOverlay(RenderOverlay* o) {
    EraseValue(overlays_, o);
}

Light* RenderSystem::sun() const {
    for (Light* l : lights_)
        if (l->type == LightType::Directional) return l;
    return nullptr;
}

void RenderSystem::FrameUpdate(float dt) {
    // A particle system may disable itself (and leave this list) while it is stepped.
    for (size_t i = 0; i < simulated_.size(); ++i) {
        Renderer* r = simulated_[i];
        r->Simulate(dt);
        if (i < simulated_.size() && simulated_[i] != r) --i;
    }
}

void RenderSystem::EnsureBuffers() {
    if (instanceBuffer_.valid()) return;
    instanceBuffer_ = Gl::MakeBuffer();
    dynamicVao_ = Gl::MakeVertexArray();
    dynamicVbo_ = Gl::MakeBuffer();
    dynamicIbo_ = Gl::MakeBuffer();
    glBindVertexArray(dynamicVao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_.get());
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
}

void RenderSystem::Render() {
    stats_ = {};
    Display* display = Display::Current();
    if (!display) return;
    SceneProgram& program = SceneProgram::Get();
    if (!program.ok()) return;
    EnsureBuffers();

    cameraOrder_.assign(cameras_.begin(), cameras_.end());
    std::stable_sort(cameraOrder_.begin(), cameraOrder_.end(), [](const Camera* a, const Camera* b) {
        const bool ta = a->targetTexture != nullptr, tb = b->targetTexture != nullptr;
        if (ta != tb) return ta;
        return a->depth < b->depth;
    });
    for (Camera* c : cameraOrder_)
        RenderCamera(*c);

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
            glViewport(0, 0, display->width(), display->height());
            o->DrawOverlay(display->width(), display->height());
        }
    }
}

void RenderSystem::RenderCamera(Camera& camera) {
    if (camera.targetTexture) {
        if (!camera.targetTexture->Bind()) return;
    } else {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
    }
    const Rect r = camera.pixelRect();
    const int x = Math::RoundToInt(r.x), y = Math::RoundToInt(r.y);
    const int w = Math::RoundToInt(r.width), h = Math::RoundToInt(r.height);
    if (w <= 0 || h <= 0) return;
    ++stats_.cameras;
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    GLbitfield clear = 0;
    if (camera.clearFlags == CameraClearFlags::Skybox || camera.clearFlags == CameraClearFlags::SolidColor) {
        const Color& bg = camera.backgroundColor;
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        clear |= GL_COLOR_BUFFER_BIT;
    }
    if (camera.clearFlags != CameraClearFlags::Nothing) clear |= GL_DEPTH_BUFFER_BIT;
    glDepthMask(GL_TRUE);
    if (clear) glClear(clear);

    Collect(camera);
    SceneProgram& program = SceneProgram::Get();
    program.Use();
    SetCameraUniforms(camera);
    boundMaterial_ = nullptr;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glFrontFace(GL_CW);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);

    // One upload of every mesh instance this camera draws, opaque runs first.
    instances_.clear();
    for (const Item& it : opaque_)
        if (it.mesh) instances_.push_back(it.renderer->transform().localToWorldMatrix());
    const int transparentBase = static_cast<int>(instances_.size());
    for (const Item& it : transparent_)
        if (it.mesh) instances_.push_back(it.renderer->transform().localToWorldMatrix());
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances_.size() * sizeof(Matrix4)),
                 instances_.data(), GL_STREAM_DRAW);

    int instance = 0;
    for (size_t i = 0; i < opaque_.size();) {
        Item& first = opaque_[i];
        if (!first.mesh) {
            DrawGeometry(camera, first);
            ++i;
            continue;
        }
        size_t j = i + 1;
        while (j < opaque_.size() && opaque_[j].mesh == first.mesh && opaque_[j].material == first.material)
            ++j;
        DrawMeshRun(&opaque_[i], static_cast<int>(j - i), instance);
        instance += static_cast<int>(j - i);
        i = j;
    }

    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    instance = transparentBase;
    for (Item& it : transparent_) {
        if (it.mesh)
            DrawMeshRun(&it, 1, instance++);
        else
            DrawGeometry(camera, it);
    }
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
}

void RenderSystem::Collect(Camera& camera) {
    opaque_.clear();
    transparent_.clear();
    const Frustum frustum = camera.frustum();
    const Vector3 eye = camera.transform().position();
    const Vector3 forward = camera.transform().forward();
    for (Renderer* r : renderers_) {
        if (!((camera.cullingMask >> r->gameObject().layer()) & 1u)) continue;
        Mesh* mesh = r->drawMesh();
        if (mesh && mesh->indexCount() == 0) continue;
        const Bounds b = r->bounds();
        if (!frustum.Intersects(b)) {
            ++stats_.culled;
            continue;
        }
        const Material& m = r->drawMaterial();
        const float distance = glm::dot(b.center - eye, forward);
        Item item{m.sortKey(), &m, r, mesh, distance};
        if (m.transparent())
            transparent_.push_back(item);
        else
            opaque_.push_back(item);
    }
    std::sort(opaque_.begin(), opaque_.end(), [](const Item& a, const Item& b) {
        if (a.key != b.key) return a.key < b.key;
        return a.mesh < b.mesh;
    });
    std::sort(transparent_.begin(), transparent_.end(), [](const Item& a, const Item& b) {
        if (a.renderer->sortingOrder != b.renderer->sortingOrder)
            return a.renderer->sortingOrder < b.renderer->sortingOrder;
        return a.distance > b.distance;
    });
}

void RenderSystem::SetCameraUniforms(Camera& camera) {
    const SceneProgram& p = SceneProgram::Get();
    const Matrix4 vp = camera.viewProjectionMatrix();
    glUniformMatrix4fv(p.viewProj, 1, GL_FALSE, &vp[0][0]);
    const Vector3 eye = camera.transform().position();
    glUniform3f(p.cameraPos, eye.x, eye.y, eye.z);
    const Color& amb = settings_.ambientLight;
    glUniform3f(p.ambient, amb.r, amb.g, amb.b);
    if (const Light* sunLight = sun()) {
        const Vector3 d = sunLight->direction();
        glUniform3f(p.lightDir, d.x, d.y, d.z);
        const Color& c = sunLight->color;
        glUniform3f(p.lightColor, c.r * sunLight->intensity, c.g * sunLight->intensity,
                    c.b * sunLight->intensity);
    } else {
        glUniform3f(p.lightDir, 0, -1, 0);
        glUniform3f(p.lightColor, 0, 0, 0);
    }
    int fogMode = 0;
    if (settings_.fog) fogMode = 1 + static_cast<int>(settings_.fogMode);
    glUniform1i(p.fogMode, fogMode);
    const Color& fc = settings_.fogColor;
    glUniform4f(p.fogColor, fc.r, fc.g, fc.b, fc.a);
    glUniform3f(p.fogParams, settings_.fogDensity, settings_.fogStartDistance, settings_.fogEndDistance);
    glUniform1i(p.tex, 0);
}

void RenderSystem::ApplyMaterial(const Material& m) {
    if (boundMaterial_ == &m) return;
    boundMaterial_ = &m;
    const SceneProgram& p = SceneProgram::Get();
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(p.texST, m.mainTextureScale.x, m.mainTextureScale.y, m.mainTextureOffset.x,
                m.mainTextureOffset.y);
    glUniform1i(p.lit, m.lit() ? 1 : 0);
    (m.mainTexture ? *m.mainTexture : *Texture2D::White()).Bind(0);
}

void RenderSystem::DrawMeshRun(const Item* items, int count, int firstInstance) {
    Mesh& mesh = *items[0].mesh;
    ApplyMaterial(*items[0].material);
    glEnable(GL_CULL_FACE);
    mesh.Bind();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_.get());
    for (GLuint c = 0; c < 4; ++c) {
        const GLuint slot = VertexSlot::Model + c;
        glEnableVertexAttribArray(slot);
        const size_t offset = static_cast<size_t>(firstInstance) * sizeof(Matrix4) + c * sizeof(Vector4);
        glVertexAttribPointer(slot, 4, GL_FLOAT, GL_FALSE, sizeof(Matrix4),
                              reinterpret_cast<const void*>(offset));
        glVertexAttribDivisor(slot, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, mesh.indexCount(), GL_UNSIGNED_INT, nullptr, count);
    ++stats_.drawCalls;
    stats_.renderersDrawn += count;
}

void RenderSystem::DrawGeometry(Camera& camera, Item& item) {
    geometry_.Clear();
    item.renderer->BuildGeometry(camera, geometry_);
    if (geometry_.empty()) return;
    ApplyMaterial(*item.material);
    glDisable(GL_CULL_FACE); // lines, trails and billboards are seen from both sides
    glBindVertexArray(dynamicVao_.get());
    for (GLuint c = 0; c < 4; ++c) {
        glDisableVertexAttribArray(VertexSlot::Model + c);
        Vector4 column(0);
        column[static_cast<int>(c)] = 1.f;
        glVertexAttrib4f(VertexSlot::Model + c, column.x, column.y, column.z, column.w);
    }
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
