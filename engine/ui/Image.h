#pragma once
#include "engine/scene/FieldCodec.h"
// A sprite or a plain colour over the rectangle: whole, nine-sliced, or partly filled (progress bars,
// reload rings).
#include <memory>
#include <string>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace Engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };
// Horizontal: Left, Right. Vertical: Bottom, Top. Radial360: Bottom, Right, Top, Left.
enum class FillOrigin { First = 0, Second = 1, Third = 2, Fourth = 3 };

class Image : public Graphic {
    VANTAGE_COMPONENT("Image")
public:
    std::string spritePath; // under assets/, loaded on first draw when no sprite is set
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;
    float fillAmount = 1.f;
    bool fillClockwise = true;
    bool preserveAspect = false;

    template <class B> static void Describe(B& t) {
        DescribeGraphic(t);
        t.Field("sprite", &Image::spritePath);
        t.Field("type", &Image::type);
        t.Field("fillMethod", &Image::fillMethod);
        t.Field("fillOrigin", &Image::fillOrigin);
        t.Field("fillAmount", &Image::fillAmount);
        t.Field("fillClockwise", &Image::fillClockwise);
        t.Field("preserveAspect", &Image::preserveAspect);
    }

    const std::shared_ptr<Sprite>& sprite();
    void SetSprite(std::shared_ptr<Sprite> sprite);

    void Populate(UiMesh& mesh, RectTransform& rt, float alpha) override;
    const Texture2D* mainTexture() const override { return sprite_ ? sprite_->texture.get() : nullptr; }

private:
    void PopulateSliced(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c);
    void PopulateFilled(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c);
    void PopulateRadial(UiMesh& mesh, const Rect& r, const Affine2& m, uint32_t c, float amount);
    Vector2 Uv(Vector2 f) const { return sprite_ ? sprite_->Uv(f) : f; }

    std::shared_ptr<Sprite> sprite_;
    std::string loadedPath_;
};

// A texture drawn over the rectangle (render textures, the map picture).
class RawImage : public Graphic {
    VANTAGE_COMPONENT("RawImage")
public:
    std::string texturePath;
    Rect uvRect{0, 0, 1, 1};
    std::shared_ptr<Texture2D> texture;

    template <class B> static void Describe(B& t) {
        DescribeGraphic(t);
        t.Field("texture", &RawImage::texturePath);
        t.Field("uvRect", &RawImage::uvRect);
    }

    void Populate(UiMesh& mesh, RectTransform& rt, float alpha) override;
    const Texture2D* mainTexture() const override { return texture.get(); }

private:
    std::string loadedPath_;
};

} // namespace Engine

// Authored by name in scene data.
VANTAGE_ENUM_NAMES(Engine::ImageType, {Engine::ImageType::Simple, "Simple"}, {Engine::ImageType::Sliced, "Sliced"}, {Engine::ImageType::Filled, "Filled"})
VANTAGE_ENUM_NAMES(Engine::FillMethod, {Engine::FillMethod::Horizontal, "Horizontal"}, {Engine::FillMethod::Vertical, "Vertical"}, {Engine::FillMethod::Radial360, "Radial360"})
