/*
 * Turns a sprite or texture over a laid-out rectangle into triangles. Image::Populate first makes
 * sure the sprite is loaded, then emits one quad or hands over to the sliced, filled or radial
 * path. Shapes are mostly described as fractions of the rectangle, with (0, 0) at the bottom left;
 * the same fraction gives both the screen position and the texture coordinate, so a partial fill
 * crops the picture instead of squeezing it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/persist/Resources.h"
#include "engine/platform/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

namespace {

Vector2 At(const Rect& r, Vector2 f) {
    return {r.x + f.x * r.width, r.y + f.y * r.height};
}

// Loads once per path; a failure is logged once and leaves the sprite empty.
template <class T>
std::shared_ptr<T> LoadOnce(const std::string& path, std::string& loadedPath, const SceneObject& owner) {
    // Recorded before the load, so that a path that throws also counts as tried and is not loaded
    // again on each draw.
    loadedPath = path;
    try {
        return Resources::Load<T>(path);
    } catch (const std::exception& e) {
        Log::Error(std::string("UI image: ") + e.what(), owner.name());
        return nullptr;
    }
}

// Largest centred rectangle with the aspect of `size`. A square sprite in 200 x 100 gives width
// 100 and moves x by 50. Empty sizes return the input and avoid dividing by zero.
Rect FitAspect(const Rect& r, Vector2 size) {
    if (size.x <= 0 || size.y <= 0 || r.width <= 0 || r.height <= 0) return r;
    float aspect = size.x / size.y;
    Rect out = r;
    if (r.width / r.height > aspect) {
        out.width = r.height * aspect;
        out.x += (r.width - out.width) * 0.5f;
    } else {
        out.height = r.width / aspect;
        out.y += (r.height - out.height) * 0.5f;
    }
    return out;
}

} // namespace

// A sprite already held wins over spritePath; the path is only looked at while there is none.
const std::shared_ptr<Sprite>& Image::sprite() {
    if (!sprite_ && !spritePath.empty() && spritePath != loadedPath_)
        sprite_ = LoadOnce<Sprite>(spritePath, loadedPath_, gameObject());
    return sprite_;
}

void Image::SetSprite(std::shared_ptr<Sprite> s) {
    sprite_ = std::move(s);
    // Marks the current path as dealt with, so SetSprite(nullptr) stays empty until spritePath
    // changes.
    loadedPath_ = spritePath;
}

void Image::Populate(UiMesh& mesh, RectTransform& rt, float alpha) {
    // Called for its loading: the code below, Uv and mainTexture read sprite_ directly.
    sprite();
    Rect r = rt.cachedRect();
    const Affine2& m = rt.cachedLocalToScreen();
    uint32_t c = VertexColor(alpha);
    if (preserveAspect && sprite_ && type != ImageType::Sliced) r = FitAspect(r, sprite_->size());
    // Sliced without a sprite or without borders falls through to the plain quad.
    if (type == ImageType::Sliced && sprite_ && sprite_->border != Vector4(0))
        return PopulateSliced(mesh, r, m, c);
    if (type == ImageType::Filled) return PopulateFilled(mesh, r, m, c);
    Vector2 f[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vector2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = m.Apply(At(r, f[i]));
        uv[i] = Uv(f[i]);
    }
    mesh.AddQuad(p, uv, c);
}

void Image::PopulateSliced(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c) {
    const Sprite& s = *sprite_;
    // Borders keep their size; when the rectangle is smaller than both borders they shrink together.
    float left = s.border.x, bottom = s.border.y, right = s.border.z, top = s.border.w;
    // Two borders of 30 in a width of 40 give 40 / 60, so each is drawn 20 wide and nothing
    // remains for the middle.
    float sx = left + right > r.width && left + right > 0 ? r.width / (left + right) : 1.f;
    float sy = bottom + top > r.height && bottom + top > 0 ? r.height / (bottom + top) : 1.f;
    float xs[4] = {r.x, r.x + left * sx, r.x + r.width - right * sx, r.x + r.width};
    float ys[4] = {r.y, r.y + bottom * sy, r.y + r.height - top * sy, r.y + r.height};
    // Fractions of the sprite, taken from the unscaled borders: a shrunken border still shows all
    // of its artwork. A border of 16 on a 64 wide sprite ends at 0.25.
    float us[4] = {0, left / s.rect.width, 1 - right / s.rect.width, 1};
    float vs[4] = {0, bottom / s.rect.height, 1 - top / s.rect.height, 1};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Leaves out cells without area, such as the middle of a fully shrunken image or the
            // side of a zero border.
            if (xs[i + 1] - xs[i] <= 0 || ys[j + 1] - ys[j] <= 0) continue;
            Vector2 p[4] = {m.Apply({xs[i], ys[j]}), m.Apply({xs[i], ys[j + 1]}),
                            m.Apply({xs[i + 1], ys[j + 1]}), m.Apply({xs[i + 1], ys[j]})};
            Vector2 uv[4] = {s.Uv({us[i], vs[j]}), s.Uv({us[i], vs[j + 1]}), s.Uv({us[i + 1], vs[j + 1]}),
                             s.Uv({us[i + 1], vs[j]})};
            mesh.AddQuad(p, uv, c);
        }
}

void Image::PopulateFilled(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c) {
    float amount = Math::Clamp01(fillAmount);
    if (amount <= 0) return;
    if (fillMethod == FillMethod::Radial360) return PopulateRadial(mesh, r, m, c, amount);
    // The filled part spans lo to hi. Vertical with origin 1 and amount 0.25 raises lo.y to 0.75,
    // leaving the top quarter.
    Vector2 lo{0, 0}, hi{1, 1};
    int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    if (fillOrigin == 0)
        hi[axis] = amount;
    else
        lo[axis] = 1 - amount;
    Vector2 f[4] = {lo, {lo.x, hi.y}, hi, {hi.x, lo.y}};
    Vector2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = m.Apply(At(r, f[i]));
        uv[i] = Uv(f[i]);
    }
    mesh.AddQuad(p, uv, c);
}

// Draws a triangle fan around the centre. Origin 0, clockwise, amount 0.25 starts at 270 degrees,
// passes the corner at 225 and ends at 180: two triangles covering the bottom-left quarter.
void Image::PopulateRadial(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c, float amount) {
    // Angles are measured in the unit square of the rectangle, so quarters always end on edge midpoints.
    static constexpr float kStart[4] = {270.f, 0.f, 90.f, 180.f}; // bottom, right, top, left
    float start = kStart[std::clamp(fillOrigin, 0, 3)];
    float sweep = 360.f * amount * (fillClockwise ? -1.f : 1.f);
    // Stretches the direction until its larger component is 0.5, which lands on the edge of the
    // unit square; 45 degrees gives the corner (1, 1).
    auto boundary = [](float degrees) {
        float a = degrees * Math::Deg2Rad;
        Vector2 d(std::cos(a), std::sin(a));
        float t = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
        return Vector2(0.5f, 0.5f) + d * t;
    };
    auto vertex = [&](Vector2 f) { return mesh.AddVertex(m.Apply(At(r, f)), Uv(f), c); };
    uint32_t center = vertex({0.5f, 0.5f});
    uint32_t prev = vertex(boundary(start));
    // Walk the corners the sweep passes (corners sit at 45 + 90k degrees), then the end point.
    float dir = sweep < 0 ? -1.f : 1.f;
    float travelled = 0, total = std::fabs(sweep);
    float angle = start;
    while (true) {
        // Degrees past the previous corner, from 0 up to 90. fmod keeps the sign of its first
        // argument, so angle 0 yields -45 and is moved to 45.
        float rel = std::fmod(angle - 45.f, 90.f);
        if (rel < 0) rel += 90.f;
        float toCorner = dir > 0 ? 90.f - rel : (rel == 0 ? 90.f : rel);
        // Standing on a corner, the next one is 90 degrees away; a step of zero would keep the
        // loop from advancing.
        if (toCorner <= 1e-4f) toCorner = 90.f;
        // A corner at or beyond the end is left to the final vertex, which avoids an empty last
        // triangle. A full circle from an edge midpoint takes four corners and five triangles.
        if (travelled + toCorner >= total - 1e-4f) break;
        travelled += toCorner;
        angle += dir * toCorner;
        uint32_t v = vertex(boundary(angle));
        mesh.AddTriangle(center, prev, v);
        prev = v;
    }
    uint32_t last = vertex(boundary(start + sweep));
    mesh.AddTriangle(center, prev, last);
}

void RawImage::Populate(UiMesh& mesh, RectTransform& rt, float alpha) {
    // The file is loaded as a sprite and only its texture is kept. A texture that is already set
    // is not replaced.
    if (!texture && !texturePath.empty() && texturePath != loadedPath_)
        if (auto s = LoadOnce<Sprite>(texturePath, loadedPath_, gameObject())) texture = s->texture;
    const Rect& r = rt.cachedRect();
    const Affine2& m = rt.cachedLocalToScreen();
    Vector2 f[4] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    Vector2 p[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        p[i] = m.Apply(At(r, f[i]));
        // v runs down the stored image
        uv[i] = {uvRect.x + f[i].x * uvRect.width, 1.f - (uvRect.y + f[i].y * uvRect.height)};
    }
    mesh.AddQuad(p, uv, VertexColor(alpha));
}

} // namespace Engine
