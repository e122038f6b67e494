#pragma once
// Mesh data built in code or read from a JSON asset, uploaded to the GPU on first draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad, Cone, RoundedBox };

class Mesh {
public:
    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> normals;  // empty or one per vertex
    std::vector<Vector2> uvs;      // empty or one per vertex
    std::vector<Color> colors;     // empty or one per vertex (white when empty)
    std::vector<uint32_t> indices; // triangles

    // Call after changing the arrays: recomputes bounds and re-uploads on the next draw.
    void MarkChanged();
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    void Clear();

    // A quad seen from the front with halfRight pointing right and halfUp up; uvMin at its bottom-left.
    void AddQuad(const Vector3& center, const Vector3& halfRight, const Vector3& halfUp,
                 Vector2 uvMin = {0, 0}, Vector2 uvMax = {1, 1});
    // Another mesh's triangles moved by `transform` (normals follow), their vertex colours times `tint`.
    void Append(const Mesh& other, const Matrix4& transform = Matrix4(1.f),
                const Color& tint = Color::White());
    // The form FromJson reads, numbers rounded to `decimals` places to keep generated assets small.
    nlohmann::json ToJson(int decimals = 5) const;

    // A new mesh of unit size centred on the origin (plane: 10 x 10 in XZ; quad: 1 x 1 facing -Z; cylinder
    // and capsule: 1 wide and 2 tall; cone: 1 wide and 1 tall, apex up; rounded box: corners of radius 0.2).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
    // Builders for generated content, each of unit size centred on the origin like the primitives.
    // A box meant for an object scaled to `size`: each face's texture repeats once per `tile` metres
    // along that face's axes, so a texture keeps its scale whatever the box's proportions.
    static std::shared_ptr<Mesh> CreateTiledBox(const Vector3& size, const Vector3& tile);
    // A box whose edges and corners are quarter circles of `radius` (0..0.5), `segments` steps each.
    static std::shared_ptr<Mesh> CreateRoundedBox(float radius, int segments);
    // A closed truncated cone standing on y = -0.5, radius `bottom` there and `top` at y = 0.5.
    static std::shared_ptr<Mesh> CreateFrustum(float bottom, float top, int segments);
    // One shared, never-changed mesh per primitive type.
    static std::shared_ptr<Mesh> SharedPrimitive(PrimitiveType type);
    // {"vertices":[[x,y,z],...], "indices":[...], "normals", "uvs", "colors"}; throws AssetError.
    static std::shared_ptr<Mesh> FromJson(const std::string& assetPath);

    // Binds the vertex array, uploading the data first when needed.
    void Bind();
    int indexCount() const { return static_cast<int>(indices.size()); }

private:
    void Upload();
    Bounds bounds_;
    bool dirty_ = true;
    Gl::VertexArray vao_;
    Gl::Buffer vbo_;
    Gl::Buffer ibo_;
};

bool ParsePrimitiveType(const std::string& name, PrimitiveType& out);

// Vertex attribute slots shared by every shader.
namespace VertexSlot {
inline constexpr GLuint Position = 0, Normal = 1, Uv = 2, Color = 3, Model = 4; // Model takes 4..7
}

} // namespace Engine
