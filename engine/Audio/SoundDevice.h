#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include <AL/alc.h>

#include "engine/Audio/Voice.h"

namespace Engine {

class WaveFile;

/// The OpenAL output, its loaded samples and a fixed set of voices. Private to the audio system, which keeps
/// all timing to itself: nothing that the game can observe depends on this class.
class SoundDevice {
public:
    /// The open device, or null. It closes with the runtime.
    static SoundDevice* Current();
    /// Opens the system's default output in place of the current device. False when there is none.
    static bool OpenDefault();
    /// The same for a stereo output that advances only in `Mix`.
    static bool OpenLoopback(int sampleRate);

    SoundDevice(const SoundDevice&) = delete;
    SoundDevice& operator=(const SoundDevice&) = delete;
    ~SoundDevice();

    /// Loads the file's samples unless they are loaded.
    void Load(const WaveFile& wave);
    /// Frees the samples and silences the voices that play them.
    void Unload(const WaveFile& wave);

    /// Starts `offset` seconds in. With every voice busy it takes one from a sound of a higher `priority` number,
    /// and failing that returns an empty claim.
    Voice Start(const WaveFile& wave, double offset, const VoiceTone& tone, int priority);
    bool Holds(Voice voice) const { return voice.ticket != 0 && slots.at(voice.slot).ticket == voice.ticket; }
    /// Like `Stop`, this does nothing with a lapsed claim.
    void Tune(Voice voice, const VoiceTone& tone);
    void Stop(Voice voice);
    /// Gives up the claim but lets the sound finish, since the device lags behind the engine's clock.
    void RingOut(Voice voice);

    void SetSuspended(bool suspended);
    /// The next frames of a loopback device, left and right interleaved. Empty for any other device.
    std::vector<float> Mix(std::size_t frameCount);

private:
    struct Slot {
        unsigned source = 0;
        unsigned buffer = 0;
        std::uint64_t ticket = 0;
        int priority = 0;
        VoiceTone tone;
    };

    SoundDevice(ALCdevice* device, ALCcontext* context, bool isLoopback);
    static bool Adopt(ALCdevice* device, const int* attributes, bool isLoopback);
    static void Apply(Slot& slot, const VoiceTone& tone);
    static void Silence(Slot& slot);
    Slot* FindSlot(int priority);

    ALCdevice* device;
    ALCcontext* context;
    bool isLoopback;
    std::array<Slot, 96> slots;
    std::unordered_map<std::string, unsigned> buffers;  ///< By file.
};

}  // namespace Engine
