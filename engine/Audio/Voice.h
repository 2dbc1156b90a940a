#pragma once

#include <cstddef>
#include <cstdint>

namespace Engine {

/// How one voice sounds at this moment.
struct VoiceTone {
    float gain = 1;
    float pitch = 1;
    float pan = 0;  // -1 is left, 1 is right; stereo clips ignore it
    bool loop = false;

    bool operator==(const VoiceTone&) const = default;
};

/// A claim on one of the device's voices. It lapses when the voice is given to another sound.
struct Voice {
    std::size_t slot = 0;
    std::uint64_t ticket = 0;  // 0 claims nothing
};

}  // namespace Engine
