#pragma once
// The triangles of all canvases in draw order, split into runs that share a texture and a clip rectangle.
// GL-free, so tests can check what would be drawn.
#include <vector>

#include "engine/ui/UiGeometry.h"

namespace Engine {

class Texture2D;
class UiSystem;

struct UiDrawCommand {
    const Texture2D* texture; // null: white
    ClipRect clip;
    bool clipped;
    uint32_t firstIndex;
    uint32_t indexCount;
};

class UiBatch {
public:
    // From the UI system's last layout pass.
    void Build(const UiSystem& ui);

    const UiMesh& mesh() const { return mesh_; }
    const std::vector<UiDrawCommand>& commands() const { return commands_; }

private:
    UiMesh mesh_;
    UiMesh scratch_;
    std::vector<UiDrawCommand> commands_;
};

} // namespace Engine
