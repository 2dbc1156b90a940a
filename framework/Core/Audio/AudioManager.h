#pragma once

#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "framework/Core/Audio/AudioPlayList.h"
#include "framework/Core/Audio/CacheAudio.h"
#include "framework/Core/Audio/PlayOption3D.h"

namespace Engine {
class AudioListener;
}

namespace Quillbarn::Core::Audio {

/// A clip, or the resource path of one, which then goes through the cache.
using Sound = std::variant<std::string, Engine::Asset<Engine::AudioClip>>;

struct PlayOptions {
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    float delay = 0;  ///< Seconds.
};

/// The framework's general sound service: one music source and a pool of effect sources. It makes itself on first
/// use and lives across scene loads. What cannot be played gives a warning and an empty record.
class AudioManager : public Engine::Component {
public:
    static AudioManager& Instance();
    /// Does nothing once the manager exists. The two counts are the cache's.
    static void Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);

    /// Kept in the preferences.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool mute);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool mute);

    /// Whether the clip exists.
    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    static void ClearAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    /// Ends the play list and whatever music is playing, and starts this from its beginning.
    static AudioPlayInfo PlayBGM(const Sound& sound, const PlayOptions& options = {.loop = true}, bool force = false);
    /// Plays the clips that exist, one after another.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePaths, float volume, float pitch, bool loop);
    static void StopBGMList();
    static bool IsPlayingBGM();

    static AudioPlayInfo PlaySFX(const Sound& sound, const PlayOptions& options = {},
                                 const PlayOption3D& option3D = {});
    static AudioPlayInfo PlaySFX(const AudioKey& key, const Sound& sound, const PlayOptions& options,
                                 const PlayOption3D& option3D = {});

    static void StopAudio_All();
    static void StopAudio_TargetKey(const AudioKey& key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info) { info.Stop(); }

    static void SetListener_Position(Engine::Vec3 worldPosition);
    /// The listener follows the target until that is gone.
    static void SetListener_AutoPositioning(Engine::Ref<Engine::Object> target);

private:
    /// `info` is set for a clip that came through the cache.
    struct Resolved {
        Engine::Asset<Engine::AudioClip> clip;
        std::shared_ptr<ClipInfo> info;
    };

    void SetUp(int sfxPoolingCount);
    Resolved Resolve(const Sound& sound);
    Engine::AudioSource* GetSource();
    AudioPlayInfo Register(const AudioKey& key, Engine::AudioSource& source, const Resolved& sound, float delay);
    bool StartMusic(const Engine::Asset<Engine::AudioClip>& clip, const PlayOptions& options, bool force);
    Engine::Routine PlayInTurn(std::vector<std::string> paths, PlayOptions options, bool loop);
    Engine::Routine Follow(Engine::Ref<Engine::Object> target);

    Engine::Ref<Engine::AudioListener> _listener;
    Engine::Ref<Engine::AudioSource> _bgm;
    std::vector<Engine::Ref<Engine::AudioSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio{0, 0};
    AudioPlayList _playList;
    Engine::RoutineHandle _coroutinePlayBGMList;
    Engine::RoutineHandle _coroutineListenerAutoPositioning;
    int _lastPlayedIndex = -1;
};

}  // namespace Quillbarn::Core::Audio
