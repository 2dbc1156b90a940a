/*
 * Plays music and effects from one instance that is kept, while any later one destroys itself in
 * OnCreate. Changing and pausing the music are routines that share BGMPlayer, and both fade back
 * to the volume it had at creation.
 */
#include "floor/Scripts/Core/AudioManager.h"

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Core/Time.h"
#include "engine/Core/Waits.h"

namespace Pebblewick::Tinderfall {

using namespace Engine;

ENGINE_COMPONENT(AudioManager)

void AudioManager::OnCreate() {
    if (instance) {
        Object().Destroy();
        return;
    }
    instance = this;
    Object().SetKept(true);
    originalBGMVolume = BGMPlayer->Volume();
    // If an id is listed twice, the first entry wins, because emplace leaves an existing key
    // alone.
    for (const AudioData& effect : SFXList) SFXLookup.emplace(effect.id, effect);
}

void AudioManager::PlayBGM(const Asset<AudioClip>& clip, bool loop, bool fade) {
    if (!clip || clip == currentBGM) return;
    // Set before the fade begins, so that asking for the same clip again meanwhile does not
    // restart it.
    currentBGM = clip;
    StartRoutine(ChangeBGM(clip, loop, fade));
}

void AudioManager::PlaySFX(const Asset<AudioClip>& clip, bool pauseBGM) {
    if (!clip) return;
    if (pauseBGM) StartRoutine(PauseBGM(clip->Length()));
    SFXPlayer->PlayOneShot(clip);
}

void AudioManager::PlaySFX(AudioID audioID, bool pauseBGM) {
    if (const auto effect = SFXLookup.find(audioID); effect != SFXLookup.end()) PlaySFX(effect->second.clip, pauseBGM);
}

Routine AudioManager::ChangeBGM(Asset<AudioClip> clip, bool loop, bool fade) {
    if (fade) co_await FadeBGM(0);
    BGMPlayer->SetClip(clip);
    BGMPlayer->SetLoop(loop);
    BGMPlayer->Play();
    if (fade) co_await FadeBGM(originalBGMVolume);
}

Routine AudioManager::PauseBGM(float seconds) {
    BGMPlayer->Pause();
    co_await Seconds(seconds);
    // Silenced before it resumes, so that the music comes back from nothing instead of at full
    // volume.
    BGMPlayer->SetVolume(0);
    BGMPlayer->Resume();
    co_await FadeBGM(originalBGMVolume);
}

// Not a tween: a floor stops all of those when it closes, which would leave the music half faded.
Routine AudioManager::FadeBGM(float volume) {
    const float start = BGMPlayer->Volume();
    for (float elapsed = 0; elapsed < fadeDuration; elapsed += Time::Delta()) {
        BGMPlayer->SetVolume(Lerp(start, volume, elapsed / fadeDuration));
        co_await NextFrame();
    }
    // The loop ends without having set the exact goal. A fade duration of 0 skips the loop, and
    // this line alone sets the volume.
    BGMPlayer->SetVolume(volume);
}

}  // namespace Pebblewick::Tinderfall
