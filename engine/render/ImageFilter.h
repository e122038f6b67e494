#pragma once
// Base of a camera's full-screen filters: placed beside a Camera, an enabled filter has that camera's
// picture drawn off screen and then through the filter's material onto the camera's target. Several
// filters on one camera run in the order they were enabled. A camera without an enabled filter draws
// straight to its target, as if filters did not exist.
#include "engine/scene/Component.h"

namespace Engine {

class Material;

class ImageFilter : public Component {
public:
    // Called once for each picture the camera draws, before it is filtered: the material to draw it
    // through (its shader names a filter shader, its floats, vectors and colours become uniforms), or
    // null to pass the picture on unchanged.
    virtual const Material* FilterImage(float frameSeconds, int width, int height) = 0;

    // Whether full-screen filters can run: only with a GL context to draw them in.
    static bool Supported();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
