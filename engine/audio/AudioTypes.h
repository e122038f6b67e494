#pragma once

namespace Engine {
// The audio components, and the WAV loader behind Resources::Load<AudioClip>.
void RegisterAudioTypes();
} // namespace Engine
