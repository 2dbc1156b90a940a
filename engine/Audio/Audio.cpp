#include "engine/Audio/Audio.h"

#include <algorithm>

#include "engine/Audio/AudioSource.h"
#include "engine/Audio/SoundDevice.h"

namespace Engine::Audio {

bool OpenDevice() {
    return SoundDevice::OpenDefault();
}

bool OpenLoopback() {
    return SoundDevice::OpenLoopback(LoopbackSampleRate);
}

std::vector<float> MixLoopback(float seconds) {
    SoundDevice* device = SoundDevice::Current();
    if (!device) return {};
    return device->Mix(static_cast<std::size_t>(std::max(RoundToInt(seconds * LoopbackSampleRate), 0)));
}

void SetSuspended(bool suspended) {
    if (SoundDevice* device = SoundDevice::Current()) device->SetSuspended(suspended);
}

void Step(float seconds) {
    AudioSource::AdvanceAll(seconds);
}

}  // namespace Engine::Audio
