/*
 * Plays samples through OpenAL on a fixed array of slots, with one device at a time held in global
 * state. Start loads the samples if need be, picks a slot and returns a voice: the slot's index
 * and a new ticket. Later calls act only while that ticket matches the slot's, so an old voice
 * cannot disturb the sound that replaced it. Ticket 0 marks a slot without a claim, though its
 * sound may still be ringing out.
 */
#include "engine/Audio/SoundDevice.h"

#include <cstdlib>

#include <dlfcn.h>
#define AL_ALEXT_PROTOTYPES
#include <cmath>
#include <memory>

#include <AL/al.h>
#include <AL/alext.h>

#include "engine/Audio/WaveFile.h"
#include "engine/Core/Global.h"

namespace Engine {
namespace {

struct Output {
    std::unique_ptr<SoundDevice> device;
    std::uint64_t lastTicket = 0;  ///< Outlives a device, so that no old claim matches on the next one.
};

bool IsSounding(ALuint source) {
    // If the query fails, this value stands and the source counts as silent.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
}

void IgnoreComplaint(const char*, int, const char*, int, const char*, ...) {}

/// On a machine without a sound card the libraries beneath print a page of complaints, though that is no fault.
void HushMissingCard() {
    // A log level that is already set in the environment is kept.
    setenv("ALSOFT_LOGLEVEL", "0", /*replace=*/0);
    // Looked up at run time, so a machine without the library still starts. RTLD_NODELETE keeps
    // the library, and the handler set in it, past the dlclose.
    void* library = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NODELETE);
    if (!library) return;
    if (void* setHandler = dlsym(library, "snd_lib_error_set_handler")) {
        reinterpret_cast<int (*)(decltype(&IgnoreComplaint))>(setHandler)(IgnoreComplaint);
    }
    dlclose(library);
}

}  // namespace

SoundDevice* SoundDevice::Current() {
    return Global<Output>().device.get();
}

bool SoundDevice::OpenDefault() {
    HushMissingCard();
    return Adopt(alcOpenDevice(nullptr), nullptr, false);
}

bool SoundDevice::OpenLoopback(int sampleRate) {
    const ALCint attributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, sampleRate, 0};
    return Adopt(alcLoopbackOpenDeviceSOFT(nullptr), attributes, true);
}

bool SoundDevice::Adopt(ALCdevice* device, const int* attributes, bool isLoopback) {
    // The old device must go before the new context is made current, because its destructor clears
    // the current context. If opening fails, no device is left.
    Global<Output>().device.reset();
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, attributes);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    Global<Output>().device.reset(new SoundDevice(device, context, isLoopback));
    return true;
}

SoundDevice::SoundDevice(ALCdevice* device, ALCcontext* context, bool isLoopback)
    : device(device), context(context), isLoopback(isLoopback) {
    // The OpenAL calls that follow act on the current context, so this comes first.
    alcMakeContextCurrent(context);
    alDistanceModel(AL_NONE);  // fall-off is part of a voice's gain; positions only pan
    for (Slot& slot : slots) alGenSources(1, &slot.source);
}

SoundDevice::~SoundDevice() {
    // Sources go before buffers, since OpenAL refuses to delete a buffer that a source still uses.
    // Both need the context, which goes after them.
    for (const Slot& slot : slots) alDeleteSources(1, &slot.source);
    for (const auto& [file, buffer] : buffers) alDeleteBuffers(1, &buffer);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
    alcCloseDevice(device);
}

void SoundDevice::Load(const WaveFile& wave) {
    // The entry comes first, so that a file that fails is reported once and is silent from then on.
    const auto [entry, isNew] = buffers.try_emplace(wave.File(), AL_NONE);
    if (!isNew) return;
    const std::vector<std::int16_t> samples = wave.ReadSamples();
    alGenBuffers(1, &entry->second);
    alBufferData(entry->second, wave.Channels() == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(std::int16_t)), wave.SampleRate());
}

void SoundDevice::Unload(const WaveFile& wave) {
    const auto entry = buffers.extract(wave.File());
    if (!entry) return;
    for (Slot& slot : slots) {
        // Matching by buffer also catches sounds that ring out without a claim. Silencing detaches
        // the buffer, so that it can be deleted.
        if (slot.buffer == entry.mapped()) Silence(slot);
    }
    alDeleteBuffers(1, &entry.mapped());
}

Voice SoundDevice::Start(const WaveFile& wave, double offset, const VoiceTone& tone, int priority) {
    // Loading comes before the choice of a slot, so a file that throws cuts off no other sound.
    Load(wave);
    Slot* slot = FindSlot(priority);
    if (!slot) return {};

    // A slot taken from another sound must be stopped before its buffer can change.
    Silence(*slot);
    slot->buffer = buffers.at(wave.File());
    slot->ticket = ++Global<Output>().lastTicket;
    slot->priority = priority;
    Apply(*slot, tone);
    alSourcei(slot->source, AL_BUFFER, static_cast<ALint>(slot->buffer));
    alSourcef(slot->source, AL_SEC_OFFSET, static_cast<float>(offset));
    alSourcePlay(slot->source);
    return {static_cast<std::size_t>(slot - slots.data()), slot->ticket};
}

void SoundDevice::Tune(Voice voice, const VoiceTone& tone) {
    if (Holds(voice) && slots[voice.slot].tone != tone) Apply(slots[voice.slot], tone);
}

void SoundDevice::Stop(Voice voice) {
    if (Holds(voice)) Silence(slots[voice.slot]);
}

void SoundDevice::RingOut(Voice voice) {
    if (!Holds(voice)) return;
    // A looping source would never end, and its slot would not come free by itself.
    alSourcei(slots[voice.slot].source, AL_LOOPING, AL_FALSE);
    slots[voice.slot].ticket = 0;
}

void SoundDevice::SetSuspended(bool suspended) {
    // A loopback device moves only when Mix asks for frames, so there is nothing to pause.
    if (isLoopback) return;
    if (suspended) {
        alcDevicePauseSOFT(device);
    } else {
        alcDeviceResumeSOFT(device);
    }
}

std::vector<float> SoundDevice::Mix(std::size_t frameCount) {
    if (!isLoopback || frameCount == 0) return {};
    std::vector<float> samples(frameCount * 2);
    alcRenderSamplesSOFT(device, samples.data(), static_cast<ALCsizei>(frameCount));
    return samples;
}

void SoundDevice::Apply(Slot& slot, const VoiceTone& tone) {
    slot.tone = tone;
    alSourcef(slot.source, AL_GAIN, tone.gain);
    alSourcef(slot.source, AL_PITCH, tone.pitch);
    alSourcei(slot.source, AL_LOOPING, tone.loop);
    // The source sits on a half circle of radius 1 before the listener, who faces -z: pan 0 is (0,
    // 0, -1) and 0.6 is (0.6, 0, -0.8). A pan beyond -1..1 would make the root NaN.
    alSource3f(slot.source, AL_POSITION, tone.pan, 0, -std::sqrt(1 - tone.pan * tone.pan));
}

void SoundDevice::Silence(Slot& slot) {
    alSourceStop(slot.source);
    alSourcei(slot.source, AL_BUFFER, AL_NONE);
    slot.buffer = AL_NONE;
    slot.ticket = 0;
}

// A slot is free once it has no claim and its sound has ended. Failing that, the highest number
// above `priority` gives way, and equals do not: with all slots at 128 but one at 200, a request
// at 128 takes that one and a request at 200 gets null.
SoundDevice::Slot* SoundDevice::FindSlot(int priority) {
    Slot* weakest = nullptr;
    for (Slot& slot : slots) {
        if (slot.ticket == 0 && !IsSounding(slot.source)) return &slot;
        if (slot.priority > (weakest ? weakest->priority : priority)) weakest = &slot;
    }
    return weakest;
}

}  // namespace Engine
