#pragma once

#include <string>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Audio/AudioClip.h"
#include "engine/Scene/Component.h"

namespace Engine {

class AudioSource;

/// Sounds that content calls for by name, from a clip's event or a button's action.
class SoundCues : public Component {
public:
    /// A name that is not listed is silent, so that those who share a clip need not share its sounds.
    void Sound(const std::string& name);

private:
    struct Cue {
        std::string name;
        Asset<AudioClip> clip;
        float volume = 1;
        int every = 1;  ///< It answers one call in so many.
        int calls = 0;
        ENGINE_RECORD(name, clip, volume, every)
    };

    Ref<AudioSource> source;
    std::vector<Cue> cues;
    ENGINE_FIELDS(SoundCues, Component, source, cues)
    ENGINE_OPERATIONS(SoundCues, Component, Sound)
};

}  // namespace Engine
