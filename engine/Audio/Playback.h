#pragma once

#include "engine/Assets/Asset.h"
#include "engine/Audio/Voice.h"

namespace Engine {

class AudioClip;

/// One run through a clip. Its place in the clip follows the engine's clock; a voice of the device, when there is
/// one to be had, merely tags along.
class Playback {
public:
    Playback() = default;
    /// `volume` scales the gain that `Sound` is given; `delay` is in seconds.
    Playback(Asset<AudioClip> clip, float volume, float delay) : clip(std::move(clip)), volume(volume), delay(delay) {}

    /// Also while it waits for its start.
    bool IsRunning() const { return static_cast<bool>(clip); }
    /// Seconds into the clip.
    float Position() const { return static_cast<float>(position); }

    void Advance(float seconds, float pitch, bool loop);
    /// Makes the device follow, taking a voice at the present position if it has none.
    void Sound(VoiceTone tone, int priority);
    /// Gives up the voice and keeps the position.
    void Silence();
    void Stop();

private:
    Asset<AudioClip> clip;
    float volume = 1;
    float delay = 0;
    double position = 0;
    bool isFresh = true;  ///< Begun in this frame, whose time had passed by then.
    Voice voice;
};

}  // namespace Engine
