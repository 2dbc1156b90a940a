/*
 * Turns a sound into a clip, starts it on a source and files a record of it. Effects take a free
 * source from the pool, while music has a single source that PlayBGM and the list routine share.
 * Whichever starts music must therefore stop the list routine first. Resolve finds the clip, Tune
 * and Start set up the source, and Register makes the record from the source's state.
 */
#include <utility>

#include "engine/Core/Log.h"
#include "engine/Core/Waits.h"
#include "framework/Core/Audio/AudioManager.h"

namespace Quillbarn::Core::Audio {

using namespace Engine;

namespace {

// Sources are reused, so all three values are set each time; otherwise a sound would inherit those
// of the one before it.
void Tune(AudioSource& source, const PlayOptions& options) {
    source.SetVolume(options.volume);
    source.SetPitch(options.pitch);
    source.SetLoop(options.loop);
}

void Start(AudioSource& source, const Asset<AudioClip>& clip, float delay) {
    source.SetClip(clip);
    source.PlayDelayed(delay > 0 ? delay : 0);
}

}  // namespace

AudioPlayInfo AudioManager::PlayBGM(const Sound& sound, const PlayOptions& options, bool force) {
    // A list left running would start its next clip over this music. The stop comes before the
    // lookup, so a sound that cannot be found still ends the old music.
    StopBGMList();
    AudioManager& manager = Instance();
    const Resolved music = manager.Resolve(sound);
    if (!manager.StartMusic(music.clip, options, force)) return {};
    return manager.Register({}, *manager._bgm, music, options.delay);
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop) {
    AudioManager& manager = Instance();
    manager._coroutinePlayBGMList.Stop();
    // The braces leave the options' own loop false and the list's loop travels separately. A clip
    // that looped by itself would never end, and the list would not move on.
    manager._coroutinePlayBGMList =
        manager.StartRoutine(manager.PlayInTurn(std::move(resourcePaths), {volume, pitch}, loop));
    return manager._bgm ? manager.Register({}, *manager._bgm, {}, 0) : AudioPlayInfo();
}

void AudioManager::StopBGMList() {
    AudioManager& manager = Instance();
    // Stopping only the source would end the wait in PlayInTurn, which would then start the next
    // clip.
    manager._coroutinePlayBGMList.Stop();
    if (manager._bgm) manager._bgm->Stop();
}

bool AudioManager::IsPlayingBGM() {
    return Instance()._bgm && Instance()._bgm->IsPlaying();
}

AudioPlayInfo AudioManager::PlaySFX(const Sound& sound, const PlayOptions& options, const PlayOption3D& option3D) {
    return PlaySFX(AudioKey(), sound, options, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(const AudioKey& key, const Sound& sound, const PlayOptions& options,
                                    const PlayOption3D& option3D) {
    AudioManager& manager = Instance();
    const Resolved effect = manager.Resolve(sound);
    // A source is sought only for a clip that exists, so a bad path does not use up a turn in the
    // pool.
    AudioSource* source = effect.clip ? manager.GetSource() : nullptr;
    if (!source) return {};

    Tune(*source, options);
    (option3D == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : option3D).ApplyTo(*source);
    Start(*source, effect.clip, options.delay);
    // Registered after Start, because the record reads the clip and the loop flag from the source.
    return manager.Register(key, *source, effect, options.delay);
}

// A clip handed in directly has no ClipInfo and bypasses the cache. A path that yields nothing
// gives an empty clip, which the callers test.
AudioManager::Resolved AudioManager::Resolve(const Sound& sound) {
    if (const auto* clip = std::get_if<Asset<AudioClip>>(&sound)) return {.clip = *clip};
    const std::shared_ptr<ClipInfo> info = _cachedAudio.GetClipInfo(std::get<std::string>(sound), false);
    return info ? Resolved{info->Clip(), info} : Resolved{};
}

// The search starts after the source used last and tries that one at the end. With 4 sources and a
// last index of 2 the order is 3, 0, 1, 2; the initial -1 makes the first search begin at 0. An
// empty pool skips the loop, so there is no division by zero.
AudioSource* AudioManager::GetSource() {
    const int count = static_cast<int>(_sfxPool.size());
    for (int step = 1; step <= count; ++step) {
        const int index = (_lastPlayedIndex + step) % count;
        if (!_sfxPool[index] || _sfxPool[index]->IsPlaying()) continue;
        _lastPlayedIndex = index;
        return _sfxPool[index].Get();
    }
    Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

AudioPlayInfo AudioManager::Register(const AudioKey& key, AudioSource& source, const Resolved& sound, float delay) {
    if (sound.info) sound.info->Chain(source);
    const AudioPlayInfo info(source, delay);
    _playList.AddPlayDict(key, info);
    return info;
}

bool AudioManager::StartMusic(const Asset<AudioClip>& clip, const PlayOptions& options, bool force) {
    if (!clip || !_bgm) return false;
    // Set before the test below, so new values take effect even where the same clip plays on and
    // the answer is false.
    Tune(*_bgm, options);
    if (_bgm->IsPlaying() && _bgm->Clip() == clip && !force) return false;
    Start(*_bgm, clip, options.delay);
    return true;
}

Routine AudioManager::PlayInTurn(std::vector<std::string> paths, PlayOptions options, bool loop) {
    // Holding the shared pointers keeps these entries alive for the list even if the cache drops
    // them.
    std::vector<std::shared_ptr<ClipInfo>> clips;
    for (const std::string& path : paths) {
        if (auto info = path.empty() ? nullptr : _cachedAudio.GetClipInfo(path, false)) clips.push_back(info);
    }
    for (bool again = true; again;) {
        // Only a clip that really started sets this again. A looping list with nothing to play, or
        // whose source is gone, thus ends instead of spinning without a wait.
        again = false;
        for (const std::shared_ptr<ClipInfo>& info : clips) {
            if (!StartMusic(info->Clip(), options, true)) continue;
            again = loop;
            // A clip that ends at once still takes a frame, or a looping list would never let go.
            co_await NextFrame();
            co_await While([this] { return _bgm && _bgm->IsPlaying(); });
        }
    }
}

}  // namespace Quillbarn::Core::Audio
