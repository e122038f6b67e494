// A texture image from bytes, decoded as a PNG asset is; its pixels are checked to cover the image.
#include <cstdlib>

#include "engine/render/Texture.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "textures/fuzz.png";
    Fuzz::LoadOrRefuse(file, [&] {
        auto texture = Engine::Texture2D::Decode({data, size}, file);
        if (texture->width() <= 0 || texture->height() <= 0 ||
            texture->pixels().size() != static_cast<size_t>(texture->width()) * texture->height() * 4)
            std::abort();
    });
    return 0;
}
