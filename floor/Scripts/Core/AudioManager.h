#pragma once

#include <map>
#include <vector>

#include "engine/Assets/Asset.h"
#include "engine/Core/Enum.h"
#include "engine/Scene/Component.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

namespace Pebblewick::Tinderfall {

enum class AudioID { Money, Pop, Trash, Bin, Magical, Kaching };
ENGINE_ENUM(AudioID, Money, Pop, Trash, Bin, Magical, Kaching)

struct AudioData {
    AudioID id = AudioID::Money;
    Engine::Asset<Engine::AudioClip> clip;
    ENGINE_RECORD(id, clip)
};

/// Plays the floors' music and effects. Each scene brings one, on a root object; the first lives on and later ones go.
class AudioManager : public Engine::Component {
public:
    static const Engine::Ref<AudioManager>& Instance() { return instance; }

    /// Ignores a missing clip and the one that it was last given.
    void PlayBGM(const Engine::Asset<Engine::AudioClip>& clip, bool loop = true, bool fade = true);
    /// With `pauseBGM` the music waits until the effect is over.
    void PlaySFX(const Engine::Asset<Engine::AudioClip>& clip, bool pauseBGM = false);
    void PlaySFX(AudioID audioID, bool pauseBGM = false);

private:
    void OnCreate() override;

    Engine::Routine ChangeBGM(Engine::Asset<Engine::AudioClip> clip, bool loop, bool fade);
    Engine::Routine PauseBGM(float seconds);
    Engine::Routine FadeBGM(float volume);

    static inline Engine::Ref<AudioManager> instance;

    Engine::Ref<Engine::AudioSource> BGMPlayer;
    Engine::Ref<Engine::AudioSource> SFXPlayer;
    float fadeDuration = 0.75f;  // seconds
    std::vector<AudioData> SFXList;
    ENGINE_FIELDS(AudioManager, Component, BGMPlayer, SFXPlayer, fadeDuration, SFXList)

    std::map<AudioID, AudioData> SFXLookup;
    Engine::Asset<Engine::AudioClip> currentBGM;
    float originalBGMVolume = 1;
};

}  // namespace Pebblewick::Tinderfall
