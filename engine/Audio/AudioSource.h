#pragma once

#include <array>
#include <optional>

#include "engine/Assets/Asset.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioMixer.h"
#include "engine/Audio/Playback.h"
#include "engine/Scene/Component.h"

namespace Engine {

/// How a source fades between its minimum and maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  ///< Halves with each doubling of the distance, and stops fading at the maximum.
    Linear,       ///< Straight down to silence.
    Custom,       ///< An S-curve down to silence.
};
ENGINE_ENUM(AudioRolloffMode, Logarithmic, Linear, Custom)

/// Plays its clip, and one-shots over it. It keeps unscaled time whether or not anything can be heard. Disabling it
/// stops it, and while it is disabled it starts nothing.
class AudioSource : public Component {
public:
    /// One more one-shot than this cuts off the oldest.
    static constexpr std::size_t MaxOneShots = 8;

    /// Moves every sounding source on, and brings the device up to date with it.
    static void AdvanceAll(float seconds);

    /// Starts the clip from its beginning; without a clip nothing plays.
    void Play() { PlayDelayed(0); }
    void PlayDelayed(float seconds);
    /// Plays `sound` once, over whatever is playing, at this source's volume times `volumeScale`.
    void PlayOneShot(const Asset<AudioClip>& sound, float volumeScale = 1);
    /// Stops the clip and the one-shots.
    void Stop();
    /// Holds everything in its place until `Resume`, or until something new is played.
    void Pause();
    void Resume();

    /// Whether the clip or a one-shot is running, or waiting for its start. False while paused.
    bool IsPlaying() const;
    /// Seconds into the clip.
    float Position() const { return playback.Position(); }

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> value);
    void SetGroup(AudioGroup value) { group = value; }
    /// 0..1.
    float Volume() const { return volume; }
    void SetVolume(float value) { volume = Clamp01(value); }
    /// The speed of play, which is heard as 0.01 to 3.
    void SetPitch(float value) { pitch = value; }
    bool Loop() const { return loop; }
    void SetLoop(bool value) { loop = value; }
    bool Mute() const { return mute; }
    void SetMute(bool value) { mute = value; }
    void SetPlayOnEnable(bool value) { playOnEnable = value; }
    /// 0..256. When the voices run out, the highest number falls silent first.
    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }

    /// 0 is heard alike everywhere; 1 fades and pans with its place relative to the AudioListener.
    float SpatialBlend() const { return spatialBlend; }
    void SetSpatialBlend(float value) { spatialBlend = Clamp01(value); }
    /// Scales the change of pitch as it nears or leaves the listener.
    float DopplerLevel() const { return dopplerLevel; }
    void SetDopplerLevel(float value) { dopplerLevel = value; }
    /// Degrees: 0 is a point, 180 is all around, and 360 swaps the sides.
    float Spread() const { return spread; }
    void SetSpread(float degrees) { spread = degrees; }
    AudioRolloffMode RolloffMode() const { return rolloffMode; }
    void SetRolloffMode(AudioRolloffMode value) { rolloffMode = value; }
    /// Metres within which it has its full volume.
    float MinDistance() const { return minDistance; }
    void SetMinDistance(float metres) { minDistance = metres; }
    float MaxDistance() const { return maxDistance; }
    void SetMaxDistance(float metres) { maxDistance = metres; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void Advance(float seconds);
    void Sound(float seconds);
    float Speed() const;
    /// Applies distance, direction and movement over the last `seconds`.
    void Place(VoiceTone& tone, float seconds);
    float Rolloff(float distance) const;

    Asset<AudioClip> clip;
    AudioGroup group = AudioGroup::Effects;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnEnable = false;
    int priority = 128;
    float spatialBlend = 0;
    float dopplerLevel = 0;
    float spread = 0;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1;
    float maxDistance = 500;
    ENGINE_FIELDS(AudioSource, Component, clip, group, volume, pitch, loop, mute, playOnEnable, priority, spatialBlend,
                  dopplerLevel, spread, rolloffMode, minDistance, maxDistance)
    ENGINE_OPERATIONS(AudioSource, Component, Play)

    Playback playback;
    std::array<Playback, MaxOneShots> oneShots;  ///< The newest first.
    bool isPaused = false;
    bool isListed = false;
    std::optional<float> lastDistance;
};

}  // namespace Engine
