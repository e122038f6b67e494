#pragma once
// Audio clips as authored fields: the asset path ("audio/x.wav"), loaded through the resource cache.
// A path that does not load is a content error naming the path.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/persist/Resources.h"
#include "engine/scene/FieldCodec.h"

template <> struct Engine::FieldCodec<std::shared_ptr<Engine::AudioClip>> {
    static void Read(std::shared_ptr<Engine::AudioClip>& clip, const Json& j, FieldReadContext&) {
        if (j.is_null() || (j.is_string() && j.get<std::string>().empty())) {
            clip.reset();
            return;
        }
        if (!j.is_string()) throw std::invalid_argument("expected a clip path, got " + j.dump());
        clip = Engine::Resources::Load<Engine::AudioClip>(j.get<std::string>());
        if (!clip) throw std::invalid_argument("clip '" + j.get<std::string>() + "' did not load");
    }
    // Loaded clips are named by their path.
    static void Write(const std::shared_ptr<Engine::AudioClip>& clip, Json& j, const FieldWriteContext&) {
        j = clip ? Json(clip->name()) : Json(nullptr);
    }
    static void Copy(std::shared_ptr<Engine::AudioClip>& dst, const std::shared_ptr<Engine::AudioClip>& src,
                     const FieldCopyContext&) {
        dst = src;
    }
};
