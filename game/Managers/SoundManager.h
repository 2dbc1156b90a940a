#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/Assets/Asset.h"
#include "game/Common/SingletonBase.h"

namespace Engine {
class AudioClip;
class AudioSource;
}  // namespace Engine

/// Plays the music and the interface sounds, and switches the whole game's music and effects on and off.
class SoundManager : public SingletonBase<SoundManager> {
public:
    void SetMusic(bool isOn);
    void SetSound(bool isOn);

    /// "open", "close", "button", "unlock", "summon" or "merge"; any other name repeats the last sound. A sound cuts
    /// off the one before it.
    void PlaySoundUI(std::string_view audioName);
    void PlaySoundUIWithDelay(std::string audioName, float delay);
    /// Loops the clip in place of the music before it.
    void PlayMusic(const Engine::Asset<Engine::AudioClip>& clip);

private:
    void OnFirstFrame() override;
    Engine::Routine PlayLater(std::string audioName, float delay);

    Engine::Ref<Engine::AudioSource> audioSourceForBGM;
    Engine::Ref<Engine::AudioSource> audioSourceForUI;
    std::vector<Engine::Asset<Engine::AudioClip>> audioClipList;  ///< In the order of the names.
    ENGINE_FIELDS(SoundManager, Component, audioSourceForBGM, audioSourceForUI, audioClipList)
};

/// The click that every control answers with.
void PlayButtonSound();
