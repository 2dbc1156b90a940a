#pragma once

#include "engine/Audio/AudioSource.h"

namespace Quillbarn::Core::Audio {

/// One start of a sound. It stops speaking for its source once that sound is over, whatever the source plays next.
class AudioPlayInfo {
public:
    /// Nothing was started.
    AudioPlayInfo() = default;
    AudioPlayInfo(Engine::AudioSource& source, float delay);

    Engine::Ref<Engine::AudioSource> Source() const { return _source; }
    bool IsPlaying() const;
    void Stop() const;

private:
    Engine::Ref<Engine::AudioSource> _source;
    Engine::Asset<Engine::AudioClip> _clip;
    double _finishAt = 0;  // game time
};

}  // namespace Quillbarn::Core::Audio
