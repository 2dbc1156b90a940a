/*
 * Reads the header of a WAV file and leaves the samples on disk until they are asked for. The
 * constructor checks the opening tags, then walks the chunks up to the data, picking up the format
 * on the way. It keeps the data's offset and size in frames, from which ReadSamples later opens
 * the file again and reads.
 */
#include "engine/Audio/WaveFile.h"

#include <array>
#include <bit>
#include <fstream>
#include <string_view>
#include <utility>

#include "engine/Core/Json.h"

namespace Engine {
namespace {

static_assert(std::endian::native == std::endian::little, "WAV data is read in place");

struct Tag {
    std::array<char, 4> letters;

    bool Is(std::string_view name) const { return std::string_view(letters.data(), letters.size()) == name; }
};

struct ChunkHeader {
    Tag tag;
    std::uint32_t size;
};

// Bytes are read straight into this, so the members must keep the order and sizes of the chunk's
// first 16 bytes, without padding.
struct FormatChunk {
    std::uint16_t encoding;
    std::uint16_t channels;
    std::int32_t sampleRate;
    std::uint32_t bytesPerSecond;
    std::uint16_t bytesPerFrame;
    std::uint16_t bitsPerSample;

    bool IsSupported() const {
        constexpr int Pcm = 1;
        return encoding == Pcm && bitsPerSample == 16 && (channels == 1 || channels == 2) && sampleRate > 0;
    }
};

template <class T>
bool Read(std::istream& in, T* values, std::size_t count = 1) {
    return !in.read(reinterpret_cast<char*>(values), static_cast<std::streamsize>(count * sizeof(T))).fail();
}

}  // namespace

WaveFile::WaveFile(std::string fileToRead) : file(std::move(fileToRead)) {
    // Opened at its end, so that the first position read is the file's size.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) Fail("cannot be read");
    const std::int64_t fileSize = in.tellg();
    in.seekg(0);

    ChunkHeader chunk{};
    Tag kind{};
    if (!Read(in, &chunk) || !Read(in, &kind) || !chunk.tag.Is("RIFF") || !kind.Is("WAVE")) Fail("is not a WAV file");

    // Starts as zeros, so a file whose data comes before any format is refused as unsupported.
    FormatChunk format{};
    while (Read(in, &chunk) && !chunk.tag.Is("data")) {
        const std::int64_t start = in.tellg();
        if (chunk.tag.Is("fmt ") && chunk.size >= sizeof format) Read(in, &format);
        // Counted from the chunk's start, so format bytes beyond the 16 are skipped too. A chunk
        // of 5 bytes at offset 20 leads to 26.
        in.seekg(start + chunk.size + chunk.size % 2);  // chunks start at even offsets
    }
    dataOffset = in.tellg();
    // A file that ends without a data chunk leaves the stream failed and is caught here too.
    if (!in || dataOffset + chunk.size > fileSize) Fail("is cut short");
    if (!format.IsSupported()) Fail("is not 16-bit mono or stereo PCM");

    channels = format.channels;
    sampleRate = format.sampleRate;
    // Bytes short of a whole frame are dropped: 10 bytes of stereo make 2 frames.
    frameCount = chunk.size / (format.channels * sizeof(std::int16_t));
    // A looping Playback takes a remainder by the length, which must not be zero.
    if (frameCount == 0) Fail("has no samples");
}

std::vector<std::int16_t> WaveFile::ReadSamples() const {
    std::vector<std::int16_t> samples(frameCount * static_cast<std::size_t>(channels));
    std::ifstream in(file, std::ios::binary);
    if (!Read(in.seekg(dataOffset), samples.data(), samples.size())) Fail("cannot be read");
    return samples;
}

void WaveFile::Fail(const char* reason) const {
    throw DataError("The sound " + file + " " + reason);
}

}  // namespace Engine
