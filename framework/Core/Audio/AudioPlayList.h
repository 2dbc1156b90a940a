#pragma once

#include <map>
#include <string>
#include <variant>
#include <vector>

#include "framework/Core/Audio/AudioPlayInfo.h"

namespace Quillbarn::Core::Audio {

/// What a caller files its sounds under: a number, a name or its own address. Empty is the default key.
using AudioKey = std::variant<std::monostate, int, std::string, const Engine::Tracked*>;

/// What is playing, by key, so that a group of sounds can be stopped together.
class AudioPlayList {
public:
    void AddPlayDict(const AudioKey& key, const AudioPlayInfo& info);
    void Stop(const AudioKey& key);
    void StopAll();

private:
    std::map<AudioKey, std::vector<AudioPlayInfo>> playing;
};

}  // namespace Quillbarn::Core::Audio
