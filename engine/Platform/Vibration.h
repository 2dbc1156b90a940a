#pragma once

/// Shakes the phone, or a game controller that can rumble. Without either it does nothing.
namespace Engine::Vibration {

/// Looks for something to shake. Later calls do nothing.
void Init();

void Vibrate(int milliseconds);

}  // namespace Engine::Vibration
