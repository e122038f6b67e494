/*
 * Holds sound as interleaved floats and builds it from WAV data. LoadWav reads a whole file into
 * memory and hands the bytes to FromWav, which checks the chunk lengths before SDL parses them,
 * then ReadWav converts the result to float and copies it into a new clip. Create is the gate both
 * routes pass through, so a clip's shape is validated before its buffer is allocated. Loading
 * failures surface as AssetError, a bad shape passed straight to Create as std::invalid_argument.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <limits>
#include <cstring>
#include <stdexcept>

#include <SDL.h>

#include "engine/persist/Resources.h"

namespace Engine {

AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)), samples_(samples), channels_(channels), frequency_(frequency),
      data_(static_cast<size_t>(samples) * static_cast<size_t>(channels), 0.f) {}

// The checks run before the constructor multiplies samples by channels, so a negative count never
// turns into a huge size_t. The constructor is private, which rules out make_shared here.
std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int samples, int channels, int frequency) {
    if (samples <= 0 || channels < 1 || channels > 2 || frequency < 1000 || frequency > 192000)
        throw std::invalid_argument("audio clip \"" + name +
                                    "\": needs samples > 0, 1 or 2 channels and a rate of "
                                    "1000 to 192000 Hz");
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), samples, channels, frequency));
}

// The offset counts frames while the span counts single values, hence the multiplication by
// channels. Clamping the offset to samples_ keeps start within data_.size(), so the subtraction
// cannot wrap. For a stereo clip of 100 frames, offset 90 gives start 180, and of 50 values passed
// 20 are copied.
size_t AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    size_t start = static_cast<size_t>(std::clamp(offsetSamples, 0, samples_)) * channels_;
    size_t n = std::min(data.size(), data_.size() - start);
    std::copy_n(data.begin(), n, data_.begin() + static_cast<std::ptrdiff_t>(start));
    return n;
}

// Mirrors SetData: same offset rule, and values of `out` past the returned count are left as they
// were.
size_t AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    size_t start = static_cast<size_t>(std::clamp(offsetSamples, 0, samples_)) * channels_;
    size_t n = std::min(out.size(), data_.size() - start);
    std::copy_n(data_.begin() + static_cast<std::ptrdiff_t>(start), n, out.begin());
    return n;
}

namespace {

// SDL takes a chunk's length on trust and allocates it before reading, so a 100-byte file claiming a
// 2.6 GB data chunk would be given 2.6 GB. A chunk running past the end of the bytes is refused here.
void CheckChunkLengths(std::span<const uint8_t> bytes, const std::string& name) {
    // SDL also reads a file whose "RIFF" header is missing and that starts at "WAVE".
    auto at4 = [&](size_t at, const char* id) { return bytes.size() >= at + 4 && std::memcmp(bytes.data() + at, id, 4) == 0; };
    // Offset of the first chunk header: past "RIFF", its size field and "WAVE" (12 bytes), or past
    // "WAVE" alone (4).
    size_t first = 0;
    if (at4(0, "RIFF") && at4(8, "WAVE"))
        first = 12;
    else if (at4(0, "WAVE"))
        first = 4;
    else
        return; // SDL says what it cannot read
    // Each chunk is a 4-byte id, a 4-byte little-endian length and the payload. The loop condition
    // guarantees a full header, so `left` below cannot wrap; fewer than 8 trailing bytes are
    // ignored.
    for (size_t at = first; at + 8 <= bytes.size();) {
        const uint32_t length = uint32_t(bytes[at + 4]) | uint32_t(bytes[at + 5]) << 8 | uint32_t(bytes[at + 6]) << 16 |
                                uint32_t(bytes[at + 7]) << 24;
        const size_t left = bytes.size() - at - 8;
        if (length > left) {
            std::string id;
            // The id comes from the file, so unprintable bytes are replaced before it enters the
            // message.
            for (size_t i = 0; i < 4; ++i) id += std::isprint(bytes[at + i]) ? static_cast<char>(bytes[at + i]) : '?';
            throw AssetError(name, name + ": the '" + id + "' chunk claims " + std::to_string(length) +
                                       " bytes, the file holds " + std::to_string(left) + " after it");
        }
        // A length of 5 moves on by 8 + 5 + 1 = 14 bytes. The sum is done in size_t, so a length
        // near the 32-bit limit does not wrap on a 64-bit build.
        at += 8 + size_t(length) + (length & 1); // chunks are padded to even lengths
    }
}

// Reads a whole WAV from SDL's reader (which it closes) into float samples.
std::shared_ptr<AudioClip> ReadWav(SDL_RWops* from, std::string name) {
    if (!from) throw AssetError(name, name + ": cannot read the sound: " + SDL_GetError());
    SDL_AudioSpec wavFormat{};
    Uint8* raw = nullptr;
    Uint32 rawLength = 0;
    // The argument 1 makes SDL close `from` on failure as well as success, so it must not be
    // closed again here.
    if (!SDL_LoadWAV_RW(from, 1, &wavFormat, &raw, &rawLength))
        throw AssetError(name, name + ": cannot read the sound: " + SDL_GetError());
    // From here on the throws below release SDL's buffer too.
    std::unique_ptr<Uint8, decltype(&SDL_FreeWAV)> owned(raw, &SDL_FreeWAV);
    if (rawLength == 0) throw AssetError(name, name + ": the sound holds no samples");

    const int channels = std::min<int>(wavFormat.channels, 2);
    SDL_AudioCVT cvt;
    // Same rate and channels; only the sample format changes (channels beyond two are mixed by SDL).
    int needed = SDL_BuildAudioCVT(&cvt, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS,
                                   static_cast<Uint8>(channels), wavFormat.freq);
    if (needed < 0) throw AssetError(name, name + ": unsupported sound format: " + SDL_GetError());
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the input. 16-bit stereo input of 1000 bytes grows to 2000 bytes of float,
    // which is 250 frames.
    std::vector<Uint8> buffer(static_cast<size_t>(rawLength) * std::max(1, cvt.len_mult));
    std::memcpy(buffer.data(), raw, rawLength);
    size_t bytes = rawLength;
    // Zero means the data already has the wanted format; the copied bytes are then used as they
    // are.
    if (needed > 0) {
        cvt.buf = buffer.data();
        cvt.len = static_cast<int>(rawLength);
        if (SDL_ConvertAudio(&cvt) < 0)
            throw AssetError(name, name + ": cannot convert the sound: " + SDL_GetError());
        bytes = static_cast<size_t>(cvt.len_cvt);
    }
    // Integer division drops an incomplete frame at the end.
    const int frames = static_cast<int>(bytes / sizeof(float) / static_cast<size_t>(channels));
    if (frames <= 0) throw AssetError(name, name + ": the sound holds no samples");
    std::shared_ptr<AudioClip> clip;
    try {
        clip = AudioClip::Create(name, frames, channels, wavFormat.freq);
    } catch (const std::invalid_argument& e) {
        // Create rejects rates outside its range; rethrowing as AssetError gives loaders one
        // exception type. `name` was passed by copy above because it is still needed here.
        throw AssetError(name, name + ": " + e.what());
    }
    clip->SetData({reinterpret_cast<const float*>(buffer.data()), static_cast<size_t>(frames) * channels});
    return clip;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& file, std::string name) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw AssetError(name, name + ": cannot read the sound: cannot open '" + file.string() + "'");
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, std::move(name));
}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const uint8_t> bytes, std::string name) {
    // SDL takes the size as an int, so a larger value would not survive the cast below.
    if (bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max()))
        throw AssetError(name, name + ": the sound file is too large");
    CheckChunkLengths(bytes, name);
    // SDL reads from the caller's bytes without copying them; that is enough because ReadWav
    // finishes with them before returning. Empty input yields a null reader, which ReadWav
    // reports.
    return ReadWav(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), std::move(name));
}

} // namespace Engine
