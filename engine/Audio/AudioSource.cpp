/*
 * Turns the settings of each listed source into tones for its playbacks. AdvanceAll first moves
 * the sources through their clips and drops those that have finished or are paused. If a device is
 * open, it then has the rest work out gain, pitch and pan and pass them on. Playing or resuming
 * puts a source on the global list, and `isListed` keeps it from being there twice.
 */
#include "engine/Audio/AudioSource.h"

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/SoundDevice.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"

namespace Engine {
namespace {

constexpr float SpeedOfSound = 343;  // metres a second

/// Only these cost anything in a frame.
struct Sounding {
    std::vector<Ref<AudioSource>> sources;
};

}  // namespace

ENGINE_COMPONENT(AudioSource)

void AudioSource::AdvanceAll(float seconds) {
    std::erase_if(Global<Sounding>().sources, [seconds](const Ref<AudioSource>& source) {
        if (!source) return true;
        source->Advance(seconds);
        // The flag must fall together with the entry, or a later Resume would not list the source
        // again.
        source->isListed = source->IsPlaying();
        return !source->isListed;
    });
    if (!SoundDevice::Current()) return;
    // By index: a listener of the log may play a sound.
    const auto& sources = Global<Sounding>().sources;
    for (std::size_t i = 0; i < sources.size(); ++i) Guarded("AudioSource", [&] { sources[i]->Sound(seconds); });
}

void AudioSource::PlayDelayed(float seconds) {
    playback.Stop();
    if (!clip || !IsActiveAndEnabled()) return;
    playback = Playback(clip, 1, seconds);
    Resume();
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& sound, float volumeScale) {
    if (!sound || !IsActiveAndEnabled()) return;
    // The search leaves out the last place, so when the others are all running `spare` is the
    // last, which holds the oldest. The rotation brings the freed place to the front and keeps the
    // order: A, B, free becomes new, A, B.
    const auto spare = std::find_if_not(oneShots.begin(), oneShots.end() - 1, std::mem_fn(&Playback::IsRunning));
    spare->Stop();
    std::rotate(oneShots.begin(), spare, spare + 1);
    oneShots.front() = Playback(sound, volumeScale > 0 ? volumeScale : 0, 0);
    Resume();
}

void AudioSource::Stop() {
    playback.Stop();
    for (Playback& oneShot : oneShots) oneShot.Stop();
}

void AudioSource::Pause() {
    // The source stays listed until the next AdvanceAll finds that it is not playing.
    isPaused = true;
    playback.Silence();
    for (Playback& oneShot : oneShots) oneShot.Silence();
}

void AudioSource::Resume() {
    isPaused = false;
    // A distance from before a pause would count as one frame's movement and bend the pitch.
    lastDistance.reset();
    if (!std::exchange(isListed, true)) Global<Sounding>().sources.emplace_back(this);
}

bool AudioSource::IsPlaying() const {
    return !isPaused && (playback.IsRunning() || std::ranges::any_of(oneShots, &Playback::IsRunning));
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    if (value != clip) playback.Stop();
    clip = std::move(value);
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::Advance(float seconds) {
    if (isPaused) return;
    playback.Advance(seconds, Speed(), loop);
    for (Playback& oneShot : oneShots) oneShot.Advance(seconds, Speed(), false);
}

void AudioSource::Sound(float seconds) {
    VoiceTone tone{.gain = mute ? 0 : Clamp01(volume) * AudioMixer::Gain(group), .pitch = Speed()};
    Place(tone, seconds);
    // The one-shots go first, while `tone.loop` is still false, so only the clip can loop.
    for (Playback& oneShot : oneShots) oneShot.Sound(tone, priority);
    tone.loop = loop;
    playback.Sound(tone, priority);
}

float AudioSource::Speed() const {
    // Zero, negative and NaN pitches all play at 0.01, so a clip never stands still or runs
    // backwards.
    return pitch > 0.01f ? std::min(pitch, 3.f) : 0.01f;
}

void AudioSource::Place(VoiceTone& tone, float seconds) {
    const float blend = Clamp01(spatialBlend);
    const AudioListener* listener = AudioListener::Current();
    if (blend == 0 || !listener) return;

    const Vec3 offset = Object().Position() - listener->Object().Position();
    const float distance = glm::length(offset);
    const float side = glm::dot(Normalized(offset), listener->Object().Right());
    tone.gain *= Lerp(1.f, Rolloff(distance), blend);
    // `side` is 0 straight ahead and 1 to the right. Spread scales it by 1 at 0 degrees, 0.5 at
    // 90, 0 at 180 and -1 at 360.
    tone.pan = std::clamp(side * blend * Lerp(1.f, -1.f, spread / 360), -1.f, 1.f);
    if (lastDistance && seconds > 0) {
        // Positive when moving away, which lowers the pitch: with blend and level at 1, 34.3
        // metres a second divides it by 1.1.
        const float retreat = (distance - *lastDistance) / seconds;
        // Held to an octave, since a warp is faster than sound.
        tone.pitch /= std::clamp(1 + blend * dopplerLevel * retreat / SpeedOfSound, 0.5f, 2.f);
    }
    lastDistance = distance;
}

float AudioSource::Rolloff(float distance) const {
    if (distance <= minDistance) return 1;
    // With a minimum of 1, a distance of 4 gives 0.25. This comes before the test for the maximum
    // because this mode holds its level there and does not drop to 0.
    if (rolloffMode == AudioRolloffMode::Logarithmic) return Clamp01(minDistance / std::min(distance, maxDistance));
    if (distance >= maxDistance) return 0;
    // From 1 to 5 metres, a distance of 4 gives 0.25 when linear and about 0.16 on the curve.
    // Equal limits never get here, so the range is not zero.
    const float nearness = InverseLerp(maxDistance, minDistance, distance);
    return rolloffMode == AudioRolloffMode::Linear ? nearness : glm::smoothstep(0.f, 1.f, nearness);
}

}  // namespace Engine
