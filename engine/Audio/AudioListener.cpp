/*
 * Enabled listeners join a shared roster and leave it when disabled, and the last on it is the
 * current one.
 */
#include "engine/Audio/AudioListener.h"

#include "engine/Scene/Roster.h"

namespace Engine {

ENGINE_COMPONENT(AudioListener)

AudioListener* AudioListener::Current() {
    const auto& enabled = Roster<AudioListener>::All();
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void AudioListener::OnEnable() {
    Roster<AudioListener>::Join(*this);
}

void AudioListener::OnDisable() {
    Roster<AudioListener>::Leave(*this);
}

}  // namespace Engine
