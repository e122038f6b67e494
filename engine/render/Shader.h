#pragma once
// The one program every scene draw uses: lit or unlit by a uniform, fog in the fragment stage.
// Instance transforms arrive in vertex slots 4..7; single draws set those slots as constants.
#include "engine/math/Math.h"
#include "engine/render/Gl.h"

namespace Engine {

class SceneProgram {
public:
    // Built on first use in the current context; null program (0) when compiling fails.
    static SceneProgram& Get();

    bool ok() const { return program_.valid(); }
    void Use() const { glUseProgram(program_.get()); }

    GLint viewProj = -1, color = -1, texST = -1, tex = -1, lit = -1, ambient = -1, lightDir = -1,
          lightColor = -1, cameraPos = -1, fogMode = -1, fogColor = -1, fogParams = -1;

private:
    void Build();
    Gl::Program program_;
};

} // namespace Engine
