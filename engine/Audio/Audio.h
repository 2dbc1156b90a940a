#pragma once

#include <vector>

/// The sound output. Until a program opens one the game plays silently, and behaves exactly as it does with sound.
namespace Engine::Audio {

inline constexpr int LoopbackSampleRate = 44100;

/// Plays through the system's default output. False, and no error, when there is none.
bool OpenDevice();
/// Plays into `MixLoopback` in place of loudspeakers.
bool OpenLoopback();
/// The next `seconds` of sound, left and right interleaved. Empty unless the loopback is open.
std::vector<float> MixLoopback(float seconds);

/// Holds the loudspeakers still while the app is paused.
void SetSuspended(bool suspended);

/// Advances every sounding source by `seconds` of unscaled time. The frame calls this.
void Step(float seconds);

}  // namespace Engine::Audio
