// A WAV file from bytes: read into a clip and its samples read back whole and from the middle.
#include <vector>

#include "engine/audio/AudioClip.h"
#include "tests/fuzz/support/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::Setup();
    const std::string file = "audio/fuzz.wav";
    Fuzz::LoadOrRefuse(file, [&] {
        auto clip = Engine::AudioClip::FromWav({data, size}, file);
        std::vector<float> out(static_cast<size_t>(clip->channels()) * 64);
        clip->GetData(out, 0);
        clip->GetData(out, clip->samples() / 2);
        (void)clip->length();
    });
    return 0;
}
