#include "engine/render/Mesh.h"

#include <array>
#include <stdexcept>

#include "engine/persist/Resources.h"
#include "engine/scene/JsonMath.h"

namespace Engine {

namespace {

struct GpuVertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
    Color color;
};

void AddQuad(Mesh& m, Vector3 center, Vector3 right, Vector3 up, Vector3 normal) {
    const auto base = static_cast<uint32_t>(m.vertices.size());
    m.vertices.insert(m.vertices.end(),
                      {center - right - up, center + right - up, center + right + up, center - right + up});
    m.normals.insert(m.normals.end(), 4, normal);
    m.uvs.insert(m.uvs.end(), {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    // Front faces wind clockwise seen from outside (left-handed frame); back faces are culled.
    m.indices.insert(m.indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
}

void BuildBox(Mesh& m) {
    const float h = 0.5f;
    AddQuad(m, {0, 0, -h}, {h, 0, 0}, {0, h, 0}, {0, 0, -1});
    AddQuad(m, {0, 0, h}, {-h, 0, 0}, {0, h, 0}, {0, 0, 1});
    AddQuad(m, {h, 0, 0}, {0, 0, h}, {0, h, 0}, {1, 0, 0});
    AddQuad(m, {-h, 0, 0}, {0, 0, -h}, {0, h, 0}, {-1, 0, 0});
    AddQuad(m, {0, h, 0}, {h, 0, 0}, {0, 0, h}, {0, 1, 0});
    AddQuad(m, {0, -h, 0}, {h, 0, 0}, {0, 0, -h}, {0, -1, 0});
}

// A surface of revolution around Y from a profile of (radius, height) points.
void BuildLathe(Mesh& m, const std::vector<Vector2>& profile, int segments) {
    const auto rings = static_cast<uint32_t>(profile.size());
    for (uint32_t r = 0; r < rings; ++r) {
        for (int s = 0; s <= segments; ++s) {
            const float a = static_cast<float>(s) / static_cast<float>(segments) * 2.f * Math::PI;
            const Vector3 dir(std::sin(a), 0, std::cos(a));
            const Vector2 p = profile[r];
            m.vertices.push_back(dir * p.x + Vector3(0, p.y, 0));
            m.uvs.emplace_back(static_cast<float>(s) / static_cast<float>(segments),
                               static_cast<float>(r) / static_cast<float>(rings - 1));
        }
    }
    const auto stride = static_cast<uint32_t>(segments + 1);
    for (uint32_t r = 0; r + 1 < rings; ++r)
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t a = r * stride + s, b = a + 1, c = a + stride, d = c + 1;
            m.indices.insert(m.indices.end(), {a, b, d, a, d, c});
        }
}

// A sphere of the given radius; with halfCylinder > 0 the two halves move apart into a capsule.
void BuildSphere(Mesh& m, float radius, float halfCylinder, int rings) {
    std::vector<Vector2> profile;
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(rings) * Math::PI; // 0 bottom .. pi top
        const Vector2 p(std::sin(t) * radius, -std::cos(t) * radius);
        if (i * 2 == rings && halfCylinder > 0) profile.emplace_back(p.x, -halfCylinder);
        profile.emplace_back(p.x, p.y + (i * 2 < rings ? -halfCylinder : halfCylinder));
    }
    BuildLathe(m, profile, 24);
}

void BuildCylinder(Mesh& m) {
    BuildLathe(m, {{0.5f, -1.f}, {0.5f, 1.f}}, 24);
    // Caps as fans.
    for (float side : {-1.f, 1.f}) {
        const auto center = static_cast<uint32_t>(m.vertices.size());
        m.vertices.emplace_back(0, side, 0);
        m.uvs.emplace_back(0.5f, 0.5f);
        for (int s = 0; s <= 24; ++s) {
            const float a = static_cast<float>(s) / 24.f * 2.f * Math::PI;
            m.vertices.emplace_back(std::sin(a) * 0.5f, side, std::cos(a) * 0.5f);
            m.uvs.emplace_back(0.5f + std::sin(a) * 0.5f, 0.5f + std::cos(a) * 0.5f);
        }
        for (uint32_t s = 0; s < 24; ++s) {
            // Clockwise seen from outside: the bottom cap is seen from below.
            if (side > 0)
                m.indices.insert(m.indices.end(), {center, center + 1 + s, center + 2 + s});
            else
                m.indices.insert(m.indices.end(), {center, center + 2 + s, center + 1 + s});
        }
    }
}

template <class T>
void ReadArray(const nlohmann::json& j, const char* key, std::vector<T>& out, const std::string& path) {
    if (!j.contains(key)) return;
    try {
        out = j.at(key).get<std::vector<T>>();
    } catch (const std::exception& e) {
        throw AssetError(path, path + ": field '" + key + "': " + e.what());
    }
}

} // namespace

bool ParsePrimitiveType(const std::string& name, PrimitiveType& out) {
    static constexpr std::array<std::pair<const char*, PrimitiveType>, 6> kNames{
        {{"Box", PrimitiveType::Box},
         {"Sphere", PrimitiveType::Sphere},
         {"Capsule", PrimitiveType::Capsule},
         {"Cylinder", PrimitiveType::Cylinder},
         {"Plane", PrimitiveType::Plane},
         {"Quad", PrimitiveType::Quad}}};
    for (const auto& [n, t] : kNames)
        if (name == n || (name == "Cube" && t == PrimitiveType::Box)) {
            out = t;
            return true;
        }
    return false;
}

void Mesh::MarkChanged() {
    dirty_ = true;
    RecalculateBounds();
}

void Mesh::Clear() {
    vertices.clear();
    normals.clear();
    uvs.clear();
    colors.clear();
    indices.clear();
    MarkChanged();
}

void Mesh::RecalculateBounds() {
    if (vertices.empty()) {
        bounds_ = {};
        return;
    }
    Vector3 mn = vertices[0], mx = vertices[0];
    for (const Vector3& v : vertices) {
        mn = glm::min(mn, v);
        mx = glm::max(mx, v);
    }
    bounds_ = Bounds::FromMinMax(mn, mx);
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vector3(0));
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        const uint32_t a = indices[i], b = indices[i + 1], c = indices[i + 2];
        if (a >= vertices.size() || b >= vertices.size() || c >= vertices.size()) continue;
        // Left-handed: clockwise winding seen from outside gives an outward normal.
        const Vector3 n = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    for (Vector3& n : normals)
        n = Math::Normalized(n);
    dirty_ = true;
}

std::shared_ptr<Mesh> Mesh::CreatePrimitive(PrimitiveType type) {
    auto m = std::make_shared<Mesh>();
    switch (type) {
    case PrimitiveType::Box:
        m->name = "Box";
        BuildBox(*m);
        break;
    case PrimitiveType::Sphere:
        m->name = "Sphere";
        BuildSphere(*m, 0.5f, 0.f, 16);
        m->RecalculateNormals();
        break;
    case PrimitiveType::Capsule:
        m->name = "Capsule";
        BuildSphere(*m, 0.5f, 0.5f, 16);
        m->RecalculateNormals();
        break;
    case PrimitiveType::Cylinder:
        m->name = "Cylinder";
        BuildCylinder(*m);
        m->RecalculateNormals();
        break;
    case PrimitiveType::Plane:
        m->name = "Plane";
        AddQuad(*m, {0, 0, 0}, {5, 0, 0}, {0, 0, 5}, {0, 1, 0});
        break;
    case PrimitiveType::Quad:
        m->name = "Quad";
        AddQuad(*m, {0, 0, 0}, {0.5f, 0, 0}, {0, 0.5f, 0}, {0, 0, -1});
        break;
    }
    m->MarkChanged();
    return m;
}

std::shared_ptr<Mesh> Mesh::SharedPrimitive(PrimitiveType type) {
    static std::array<std::shared_ptr<Mesh>, 6> cache;
    auto& slot = cache[static_cast<size_t>(type)];
    if (!slot) slot = CreatePrimitive(type);
    return slot;
}

std::shared_ptr<Mesh> Mesh::FromJson(const std::string& assetPath) {
    const nlohmann::json j = Resources::LoadJson(assetPath);
    auto m = std::make_shared<Mesh>();
    m->name = assetPath;
    ReadArray(j, "vertices", m->vertices, assetPath);
    ReadArray(j, "normals", m->normals, assetPath);
    ReadArray(j, "uvs", m->uvs, assetPath);
    ReadArray(j, "colors", m->colors, assetPath);
    ReadArray(j, "indices", m->indices, assetPath);
    const size_t n = m->vertices.size();
    auto check = [&](size_t count, const char* field) {
        if (count != 0 && count != n)
            throw AssetError(assetPath, assetPath + ": field '" + field + "' needs one entry per vertex");
    };
    check(m->normals.size(), "normals");
    check(m->uvs.size(), "uvs");
    check(m->colors.size(), "colors");
    if (m->indices.size() % 3 != 0)
        throw AssetError(assetPath, assetPath + ": field 'indices' is not a list of triangles");
    for (uint32_t i : m->indices)
        if (i >= n) throw AssetError(assetPath, assetPath + ": field 'indices' names a missing vertex");
    if (m->normals.empty()) m->RecalculateNormals();
    m->MarkChanged();
    return m;
}

void Mesh::Upload() {
    if (!vao_.valid()) {
        vao_ = Gl::MakeVertexArray();
        vbo_ = Gl::MakeBuffer();
        ibo_ = Gl::MakeBuffer();
    }
    std::vector<GpuVertex> data(vertices.size());
    for (size_t i = 0; i < vertices.size(); ++i) {
        data[i].position = vertices[i];
        data[i].normal = i < normals.size() ? normals[i] : Vector3(0, 1, 0);
        data[i].uv = i < uvs.size() ? uvs[i] : Vector2(0);
        data[i].color = i < colors.size() ? colors[i] : Color::White();
    }
    glBindVertexArray(vao_.get());
    glBindBuffer(GL_ARRAY_BUFFER, vbo_.get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(GpuVertex)), data.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_.get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    auto attrib = [&](GLuint slot, GLint size, size_t offset) {
        glEnableVertexAttribArray(slot);
        glVertexAttribPointer(slot, size, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<const void*>(offset));
    };
    attrib(VertexSlot::Position, 3, offsetof(GpuVertex, position));
    attrib(VertexSlot::Normal, 3, offsetof(GpuVertex, normal));
    attrib(VertexSlot::Uv, 2, offsetof(GpuVertex, uv));
    attrib(VertexSlot::Color, 4, offsetof(GpuVertex, color));
    dirty_ = false;
}

void Mesh::Bind() {
    if (dirty_ || !vao_.valid())
        Upload();
    else
        glBindVertexArray(vao_.get());
}

} // namespace Engine
