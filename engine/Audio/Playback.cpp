/*
 * Moves a position through a clip by the engine's clock and keeps a device voice in step with it.
 * Advance settles where the clip is and when it ends, with or without a voice. Sound then retunes
 * the voice, or starts one at that position.
 */
#include "engine/Audio/Playback.h"

#include <cmath>
#include <utility>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/SoundDevice.h"

namespace Engine {

void Playback::Advance(float seconds, float pitch, bool loop) {
    if (!clip || std::exchange(isFresh, false)) return;
    if (delay > 0) {
        delay -= seconds;
        return;
    }

    position += seconds * pitch;
    const double length = clip->Wave().Length();
    if (position < length) return;
    if (loop) {
        position = std::fmod(position, length);
        return;
    }
    // This must come before the reset, which forgets the voice.
    if (SoundDevice* device = SoundDevice::Current()) device->RingOut(voice);
    *this = {};
}

void Playback::Sound(VoiceTone tone, int priority) {
    SoundDevice* device = SoundDevice::Current();
    if (!device || !clip || delay > 0) return;
    tone.gain *= volume;
    if (device->Holds(voice)) {
        // A held voice is kept even at zero gain, but a silent sound takes no new one.
        device->Tune(voice, tone);
    } else if (tone.gain > 0) {
        voice = device->Start(clip->Wave(), position, tone, priority);
    }
}

void Playback::Silence() {
    if (SoundDevice* device = SoundDevice::Current()) device->Stop(voice);
}

void Playback::Stop() {
    Silence();
    *this = {};
}

}  // namespace Engine
