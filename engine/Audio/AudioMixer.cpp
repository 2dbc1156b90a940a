/*
 * Keeps one level in decibels for each group in global state, set and read by parameter name and
 * turned into a gain by group.
 */
#include "engine/Audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Core/Global.h"

namespace Engine::AudioMixer {
namespace {

constexpr float LoudestDecibels = 20;

struct Faders {
    float effects = 0;
    float music = 0;
};

float& Fader(std::string_view parameter) {
    if (parameter == "volume_effect") return Global<Faders>().effects;
    if (parameter == "volume_bgm") return Global<Faders>().music;
    throw std::invalid_argument("The mixer has no parameter " + std::string(parameter));
}

}  // namespace

void SetVolume(std::string_view parameter, float decibels) {
    // NaN fails the comparison and so becomes silence.
    Fader(parameter) = decibels > SilentDecibels ? std::min(decibels, LoudestDecibels) : SilentDecibels;
}

float Volume(std::string_view parameter) {
    return Fader(parameter);
}

float Gain(AudioGroup group) {
    const Faders& faders = Global<Faders>();
    const float decibels = group == AudioGroup::Music ? faders.music : faders.effects;
    // Twenty decibels are a factor of ten, so 20 gives 10 and -20 gives 0.1. The floor is tested
    // apart because the power there would be 0.0001 and not 0.
    return decibels > SilentDecibels ? std::pow(10.f, decibels / 20) : 0;
}

}  // namespace Engine::AudioMixer
