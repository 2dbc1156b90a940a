/*
 * Builds the sound service and handles muting, cache clearing, stopping and the listener; starting
 * sounds is done in AudioManagerPlaying.cpp. Most static calls go through Instance, which creates
 * the manager when there is none. SetUp then makes the listener, the music source and the effect
 * pool as children of the manager's object. Mute settings live in the preferences and are copied
 * to the sources.
 */
#include "framework/Core/Audio/AudioManager.h"

#include "engine/Audio/AudioListener.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "engine/Core/Waits.h"
#include "engine/Platform/Prefs.h"
#include "engine/Scene/Object.h"

namespace Quillbarn::Core::Audio {

using namespace Engine;

ENGINE_COMPONENT(AudioManager)

namespace {

constexpr std::string_view MuteMusicKey = "IsMuteBGM";
constexpr std::string_view MuteEffectsKey = "IsMuteSFX";

}  // namespace

AudioManager& AudioManager::Instance() {
    // These counts apply only if nothing has created the manager yet. A caller that wants others
    // must call Init before any use of Instance.
    Init(64, 64, 32);
    return *Global<Ref<AudioManager>>();
}

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount) {
    Ref<AudioManager>& instance = Global<Ref<AudioManager>>();
    if (instance) return;
    instance = Object::Create("AudioManager").AddComponent<AudioManager>();
    // Replaces the placeholder cache that the member starts with, as the component is created
    // without arguments.
    instance->_cachedAudio = Audio::CacheAudio(autoClearCondition, autoClearTargetCount);
    instance->SetUp(sfxPoolingCount);
    instance->Object().SetKept(true);
}

bool AudioManager::IsMuteBGM() {
    return Prefs::GetInt(MuteMusicKey) == 1;
}

void AudioManager::SetIsMuteBGM(bool mute) {
    Prefs::SetInt(MuteMusicKey, mute ? 1 : 0);
    if (const Ref<AudioSource> music = Instance()._bgm) music->SetMute(mute);
}

bool AudioManager::IsMuteSFX() {
    return Prefs::GetInt(MuteEffectsKey) == 1;
}

void AudioManager::SetIsMuteSFX(bool mute) {
    Prefs::SetInt(MuteEffectsKey, mute ? 1 : 0);
    // Idle sources are updated too, because starting an effect sets volume, pitch and loop but not
    // mute.
    for (const Ref<AudioSource>& source : Instance()._sfxPool) {
        if (source) source->SetMute(mute);
    }
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData) {
    return Instance()._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All() {
    // Sounds are stopped first, since clearing the cache also unloads the audio data they play
    // from.
    StopAudio_All();
    Instance()._cachedAudio.ClearAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount) {
    Instance()._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

void AudioManager::StopAudio_All() {
    Instance()._playList.StopAll();
}

void AudioManager::StopAudio_TargetKey(const AudioKey& key) {
    Instance()._playList.Stop(key);
}

// While a follow routine runs, it overwrites this position on its next pass.
void AudioManager::SetListener_Position(Vec3 worldPosition) {
    if (const Ref<AudioListener> listener = Instance()._listener) listener->Object().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Ref<Engine::Object> target) {
    AudioManager& manager = Instance();
    // Without this stop, two routines would move the listener to different targets. A null target
    // also ends the following, at the price of a warning.
    manager._coroutineListenerAutoPositioning.Stop();
    manager._coroutineListenerAutoPositioning = manager.StartRoutine(manager.Follow(target));
}

void AudioManager::SetUp(int sfxPoolingCount) {
    _listener = Object::Create("Listener", &Object()).AddComponent<AudioListener>();
    _bgm = Object::Create("BGM", &Object()).AddComponent<AudioSource>();
    _bgm->SetGroup(AudioGroup::Music);
    _bgm->SetPriority(200);
    _bgm->SetMute(IsMuteBGM());

    // The type needs its namespace here, because plain Object finds the component's method of that
    // name. Before a :: the lookup skips functions, so Object::Create works without it.
    Engine::Object& pool = Object::Create("SFXPool", &Object());
    for (int index = 0; index < sfxPoolingCount; ++index) {
        _sfxPool.push_back(Object::Create(Text::Format("SFX_{0:00}", index), &pool).AddComponent<AudioSource>());
        _sfxPool.back()->SetMute(IsMuteSFX());
    }
}

// The target is taken by value, so the coroutine has its own copy across frames. A reference
// missing at the start gives a warning; one that goes missing later ends the loop quietly.
Routine AudioManager::Follow(Ref<Engine::Object> target) {
    if (!_listener) co_return Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
    if (!target) co_return Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
    while (_listener && target) {
        _listener->Object().SetPosition(target->Position());
        co_await NextFrame();
    }
}

}  // namespace Quillbarn::Core::Audio
