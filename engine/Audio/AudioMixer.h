#pragma once

#include <string_view>

#include "engine/Core/Enum.h"

namespace Engine {

enum class AudioGroup { Effects, Music };
ENGINE_ENUM(AudioGroup, Effects, Music)

/// The volume of each group of sources, by parameter: "volume_effect" and "volume_bgm". Both start at 0 dB and last
/// across scenes. Any other parameter throws.
namespace AudioMixer {

inline constexpr float SilentDecibels = -80;

/// Held to -80..20 dB. Sounds that are playing follow within the frame.
void SetVolume(std::string_view parameter, float decibels);
float Volume(std::string_view parameter);

/// The group's volume as a factor; exactly 0 at -80 dB.
float Gain(AudioGroup group);

}  // namespace AudioMixer
}  // namespace Engine
