#pragma once
// Mesh data built in code or read from a JSON asset, uploaded to the GPU on first draw.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

enum class PrimitiveType { Box, Sphere, Capsule, Cylinder, Plane, Quad };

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

    // A new mesh of unit size centred on the origin (plane: 10 x 10 in XZ; quad: 1 x 1 facing -Z).
    static std::shared_ptr<Mesh> CreatePrimitive(PrimitiveType type);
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
