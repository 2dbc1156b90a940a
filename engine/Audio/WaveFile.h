#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace Engine {

/// A WAV file of 16-bit mono or stereo samples. Making one reads the header alone.
class WaveFile {
public:
    /// Throws a DataError, naming the file, when it is unreadable, cut short or of another format.
    explicit WaveFile(std::string file);

    const std::string& File() const { return file; }
    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    /// In seconds; never zero.
    double Length() const { return static_cast<double>(frameCount) / sampleRate; }

    /// The samples, channels interleaved. Throws when the file no longer holds them.
    std::vector<std::int16_t> ReadSamples() const;

private:
    [[noreturn]] void Fail(const char* reason) const;

    std::string file;
    int channels = 0;
    int sampleRate = 0;
    std::size_t frameCount = 0;
    std::int64_t dataOffset = 0;
};

}  // namespace Engine
