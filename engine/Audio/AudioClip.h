#pragma once

#include <memory>
#include <string>

#include "engine/Audio/WaveFile.h"

namespace Engine {

/// A sound to play on an AudioSource; hold it as `Asset<AudioClip>`. Its samples are read only when a device is
/// open, the first time that it plays.
class AudioClip {
public:
    /// `path` is like "sounds/Pop.wav". Throws a DataError, naming the file, when it is missing or is no 16-bit WAV
    /// file.
    static std::shared_ptr<AudioClip> Load(const std::string& path);

    explicit AudioClip(WaveFile wave) : wave(std::move(wave)) {}

    /// In seconds, at pitch 1.
    float Length() const { return static_cast<float>(wave.Length()); }
    const WaveFile& Wave() const { return wave; }

    /// Reads the samples ahead of the first play.
    void LoadAudioData() const;
    /// Frees the samples. They are read again when next needed.
    void UnloadAudioData() const;

private:
    WaveFile wave;
};

}  // namespace Engine
