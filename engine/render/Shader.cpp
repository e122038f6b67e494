#include "engine/render/Shader.h"

#include <string>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
layout(location = 4) in mat4 aModel;
uniform mat4 uViewProj;
uniform vec4 uTexST;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
    vec4 world = aModel * vec4(aPosition, 1.0);
    vWorld = world.xyz;
    vNormal = transpose(inverse(mat3(aModel))) * aNormal;
    vUv = aUv * uTexST.xy + uTexST.zw;
    vColor = aColor;
    gl_Position = uViewProj * world;
}
)";

const char* kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
uniform vec4 uColor;
uniform sampler2D uTex;
uniform int uLit;
uniform vec3 uAmbient;
uniform vec3 uLightDir;   // the way the light travels
uniform vec3 uLightColor; // colour times intensity; black without a light
uniform vec3 uCameraPos;
uniform int uFogMode;     // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 uFogColor;
uniform vec3 uFogParams;  // density, start, end
out vec4 fragColor;
void main() {
    vec4 c = texture(uTex, vUv) * vColor * uColor;
    if (uLit == 1) {
        vec3 n = normalize(vNormal);
        float diffuse = max(dot(n, -uLightDir), 0.0);
        c.rgb *= uAmbient + uLightColor * diffuse;
    }
    if (uFogMode != 0) {
        float d = distance(vWorld, uCameraPos);
        float f;
        if (uFogMode == 1) f = (uFogParams.z - d) / max(uFogParams.z - uFogParams.y, 1e-4);
        else if (uFogMode == 2) f = exp(-uFogParams.x * d);
        else { float x = uFogParams.x * d; f = exp(-x * x); }
        c.rgb = mix(uFogColor.rgb, c.rgb, clamp(f, 0.0, 1.0));
    }
    fragColor = c;
}
)";

} // namespace

SceneProgram& SceneProgram::Get() {
    static SceneProgram program;
    if (!program.program_.valid()) program.Build();
    return program;
}

void SceneProgram::Build() {
    program_.reset();
    GLuint vs = Gl::CompileShader(GL_VERTEX_SHADER, kVertex, "Render");
    GLuint fs = Gl::CompileShader(GL_FRAGMENT_SHADER, kFragment, "Render");
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return;
    }
    GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = 0;
    glGetProgramiv(p, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetProgramInfoLog(p, sizeof(log), nullptr, log);
        Log::Error(std::string("shader link failed: ") + log, "Render");
        glDeleteProgram(p);
        return;
    }
    program_ = Gl::Program(p);
    viewProj = glGetUniformLocation(p, "uViewProj");
    color = glGetUniformLocation(p, "uColor");
    texST = glGetUniformLocation(p, "uTexST");
    tex = glGetUniformLocation(p, "uTex");
    lit = glGetUniformLocation(p, "uLit");
    ambient = glGetUniformLocation(p, "uAmbient");
    lightDir = glGetUniformLocation(p, "uLightDir");
    lightColor = glGetUniformLocation(p, "uLightColor");
    cameraPos = glGetUniformLocation(p, "uCameraPos");
    fogMode = glGetUniformLocation(p, "uFogMode");
    fogColor = glGetUniformLocation(p, "uFogColor");
    fogParams = glGetUniformLocation(p, "uFogParams");
}

} // namespace Engine
