/*
 * Stores pixel data, maps sprite rectangles to texture coordinates and loads images through
 * stb_image. A loaded file is decoded to RGBA, copied into a Texture2D and wrapped in a Sprite
 * covering the whole image.
 */
#include "engine/ui/Sprite.h"

#include <atomic>
#include <cstring>

#include <stb/stb_image.h>

#include "engine/persist/Resources.h"

namespace Engine {

namespace {
uint64_t NextTextureId() {
    // Atomic, so textures created on different threads still get distinct ids. Counting starts at
    // 1.
    static std::atomic<uint64_t> next{1};
    return next++;
}
} // namespace

// Each factor is widened before multiplying, so the byte count does not overflow int. Pixels start
// at zero.
Texture2D::Texture2D(int width, int height, int channels)
    : width_(width), height_(height), channels_(channels),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height) * static_cast<size_t>(channels), 0),
      id_(NextTextureId()) {}

std::shared_ptr<Texture2D> Texture2D::FromRgba(int width, int height, const uint8_t* rgba) {
    auto t = std::make_shared<Texture2D>(width, height, 4);
    // The source must hold width * height * 4 bytes. They are copied, so the caller keeps
    // ownership of its buffer.
    std::memcpy(t->pixels_.data(), rgba, t->pixels_.size());
    return t;
}

Vector2 Sprite::Uv(Vector2 f) const {
    // Without a texture size to divide by, the fraction is returned unchanged.
    if (!texture || texture->width() == 0 || texture->height() == 0) return f;
    float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    // Pixels are stored top row first, so v runs down the stored image.
    float u = (rect.x + f.x * rect.width) / w;
    // For a rectangle at y = 0 and 32 high in a texture 128 high, the bottom gives v = 1 and the
    // top 0.75.
    float v = 1.f - (rect.y + f.y * rect.height) / h;
    return {u, v};
}

std::shared_ptr<Sprite> Sprite::FromTexture(std::shared_ptr<Texture2D> texture) {
    auto s = std::make_shared<Sprite>();
    // The size is read before the pointer is moved away below; the texture must not be null.
    s->rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    s->texture = std::move(texture);
    return s;
}

std::shared_ptr<Sprite> LoadSpriteAsset(const std::string& relativePath) {
    auto bytes = Resources::LoadText(relativePath);
    if (!bytes) throw AssetError(relativePath, "sprite '" + relativePath + "' is missing");
    int w = 0, h = 0, n = 0;
    // The final 4 makes stb_image deliver four channels whatever the file has, as FromRgba
    // expects.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes->data()),
                                          static_cast<int>(bytes->size()), &w, &h, &n, 4);
    if (!data) throw AssetError(relativePath, "sprite '" + relativePath + "' is not a readable image");
    auto texture = Texture2D::FromRgba(w, h, data);
    stbi_image_free(data);
    return Sprite::FromTexture(std::move(texture));
}

void RegisterSpriteLoader() {
    Resources::RegisterLoader<Sprite>(LoadSpriteAsset);
}

} // namespace Engine
