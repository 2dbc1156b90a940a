/*
 * Finds a sound file among the assets and builds a clip from its header, then passes requests to
 * load or free samples to the open device.
 */
#include "engine/Audio/AudioClip.h"

#include "engine/Assets/Assets.h"
#include "engine/Audio/SoundDevice.h"

namespace Engine {

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    const std::optional<std::string> file = Assets::Locate(path);
    if (!file) throw DataError("The sound " + path + " is missing");
    return std::make_shared<AudioClip>(WaveFile(*file));
}

void AudioClip::LoadAudioData() const {
    // With no device open nothing is loaded; starting a voice on a later one loads the samples
    // itself.
    if (SoundDevice* device = SoundDevice::Current()) device->Load(wave);
}

void AudioClip::UnloadAudioData() const {
    if (SoundDevice* device = SoundDevice::Current()) device->Unload(wave);
}

}  // namespace Engine
