/*
 * Plays clips through two audio sources, one for music and one for interface sounds, and mutes
 * each kind through its own mixer volume. The saved options are applied on the first frame, and
 * the music option again in PlayMusic. Delayed sounds wait in a routine that ends in PlaySoundUI.
 */
#include "game/Managers/SoundManager.h"

#include <algorithm>
#include <array>

#include "engine/Audio/AudioSource.h"
#include "engine/Core/Waits.h"
#include "game/Managers/OptionManager.h"

using namespace Engine;

ENGINE_COMPONENT(SoundManager)

namespace {

// The position of a name is the index of its clip in audioClipList, so "button" plays clip 2;
// reorder both together.
constexpr std::array<std::string_view, 6> SoundNames{"open", "close", "button", "unlock", "summon", "merge"};

}  // namespace

void SoundManager::OnFirstFrame() {
    SetMusic(OptionManager::Instance()->IsOnMusic());
    SetSound(OptionManager::Instance()->IsOnSound());
}

void SoundManager::SetMusic(bool isOn) {
    // Volumes are in decibels, so 0 leaves the level as it is and does not mean silence.
    AudioMixer::SetVolume("volume_bgm", isOn ? 0 : AudioMixer::SilentDecibels);
}

void SoundManager::SetSound(bool isOn) {
    AudioMixer::SetVolume("volume_effect", isOn ? 0 : AudioMixer::SilentDecibels);
}

void SoundManager::PlaySoundUI(std::string_view audioName) {
    const auto name = std::ranges::find(SoundNames, audioName);
    if (name != SoundNames.end()) audioSourceForUI->SetClip(audioClipList.at(name - SoundNames.begin()));
    audioSourceForUI->Play();
}

void SoundManager::PlaySoundUIWithDelay(std::string audioName, float delay) {
    StartRoutine(PlayLater(std::move(audioName), delay));
}

// Takes the name by value, because the routine goes on after the caller's own string may be gone.
Routine SoundManager::PlayLater(std::string audioName, float delay) {
    co_await Seconds(delay);
    PlaySoundUI(audioName);
}

void SoundManager::PlayMusic(const Asset<AudioClip>& clip) {
    // The music may start before the first frame, and a muted player must not hear even that much.
    SetMusic(OptionManager::Instance()->IsOnMusic());
    audioSourceForBGM->SetClip(clip);
    audioSourceForBGM->Play();
}

void PlayButtonSound() {
    SoundManager::Instance()->PlaySoundUI("button");
}
