#pragma once
// World-space debug shapes (lines, rays, wire spheres, boxes and rings) that game code draws for a frame or
// for a while. They are drawn over the scene while debug drawing is on (the debug GUI is open, or
// alwaysOn is set) and kept as a record of each finished frame, so tests can read what was drawn.
// While debug drawing is off nothing is recorded and drawing costs one test.
#include <vector>

#include "engine/math/Math.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Scene.h"

namespace Engine {

class SceneObject;

enum class DebugShapeKind { Line, Ray, WireSphere, WireBox, Ring };

struct DebugShape {
    DebugShapeKind kind = DebugShapeKind::Line;
    Vector3 a{0.f};                  // line: start; ray: origin; sphere, box and ring: centre
    Vector3 b{0.f};                  // line: end; ray: direction times length; box: size; ring: radii (x, z)
    Quaternion rotation{1, 0, 0, 0}; // box and ring (a ring lies in the rotation's x-z plane)
    float radius = 0.f;              // sphere
    Color color = Color::White();
    double expires = 0.0;   // game time it goes at the end of; every shape lasts one frame at least
    bool depthTest = false; // hidden behind the scene's geometry, else drawn over everything
};

struct DebugLineVertex {
    Vector3 position;
    Color color;
};

class DebugDraw : public SceneSystem {
public:
    explicit DebugDraw(Scene& scene) : scene_(scene) {}
    static DebugDraw& Of(Scene& scene) { return scene.System<DebugDraw>(); }

    // The debug flag: draw (and record) with the debug GUI closed too.
    bool alwaysOn = false;
    void SetGuiOpen(bool open) { guiOpen_ = open; }
    bool guiOpen() const { return guiOpen_; }
    bool active() const { return alwaysOn || guiOpen_; }
    // The object the debug GUI's inspector shows; gizmos drawn for the selected object only look here.
    Ref<SceneObject> selection;

    void Line(const Vector3& from, const Vector3& to, const Color& color = Color::White(),
              float duration = 0.f, bool depthTest = false);
    // The direction's length is the ray's.
    void Ray(const Vector3& origin, const Vector3& direction, const Color& color = Color::White(),
             float duration = 0.f, bool depthTest = false);
    void WireSphere(const Vector3& centre, float radius, const Color& color = Color::White(),
                    float duration = 0.f, bool depthTest = false);
    void WireBox(const Vector3& centre, const Vector3& size, const Quaternion& rotation,
                 const Color& color = Color::White(), float duration = 0.f, bool depthTest = false);
    // An ellipse with radius A along the rotation's x axis and radius B along its z axis.
    void Ring(const Vector3& centre, const Quaternion& rotation, float radiusA, float radiusB,
              const Color& color = Color::White(), float duration = 0.f, bool depthTest = false);

    // What is drawn this frame: drawn since the last frame ended, or still within its duration.
    const std::vector<DebugShape>& shapes() const { return shapes_; }
    // What the last finished frame held.
    const std::vector<DebugShape>& lastFrame() const { return lastFrame_; }
    int CountInLastFrame(DebugShapeKind kind) const;

    // A shape's outline as pairs of line end points.
    static void AppendSegments(const DebugShape& shape, std::vector<DebugLineVertex>& out);

    void EndOfFrame() override;

private:
    void Add(DebugShape shape, float duration);
    Scene& scene_;
    bool guiOpen_ = false;
    std::vector<DebugShape> shapes_;
    std::vector<DebugShape> lastFrame_;
};

} // namespace Engine
