#pragma once
// Draws a UiBatch with OpenGL 3.3: one shader, one vertex buffer, a texture per sprite and glyph atlas,
// scissor for clipped runs. Uploads geometry only when it changed since the last frame.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/Gl.h"
#include "engine/ui/UiGeometry.h"

namespace Engine {

class Texture2D;
class UiBatch;

class UiRenderer {
public:
    UiRenderer() = default;
    UiRenderer(const UiRenderer&) = delete;
    UiRenderer& operator=(const UiRenderer&) = delete;

    void Draw(const UiBatch& batch, int width, int height);
    // How many times the vertex data went to the GPU (steady frames add none).
    int uploads() const { return uploads_; }

private:
    bool EnsureObjects();
    GLuint TextureFor(const Texture2D* texture);

    Gl::Program program_;
    Gl::VertexArray vao_;
    Gl::Buffer vbo_, ebo_;
    Gl::Texture white_;
    GLint screenLoc_ = -1;
    struct CachedTexture {
        Gl::Texture texture;
        uint64_t version = 0;
    };
    std::unordered_map<uint64_t, CachedTexture> textures_;
    std::vector<UiVertex> uploadedVertices_;
    std::vector<uint32_t> uploadedIndices_;
    int uploads_ = 0;
};

} // namespace Engine
