#include "engine/Audio/AudioListener.h"

#include <vector>

#include "engine/Core/Global.h"

namespace Engine {
namespace {

struct Listeners {
    std::vector<Ref<AudioListener>> enabled;
};

}  // namespace

ENGINE_COMPONENT(AudioListener)

AudioListener* AudioListener::Current() {
    const auto& enabled = Global<Listeners>().enabled;
    return enabled.empty() ? nullptr : enabled.back().Get();
}

void AudioListener::OnEnable() {
    Global<Listeners>().enabled.emplace_back(this);
}

void AudioListener::OnDisable() {
    std::erase(Global<Listeners>().enabled, this);
}

}  // namespace Engine
