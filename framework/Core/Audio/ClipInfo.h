#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/Audio/AudioSource.h"

namespace Quillbarn::Core::Audio {

/// One cached clip: how often it was started, and which sources may still be playing it.
class ClipInfo {
public:
    ClipInfo(std::string path, Engine::Asset<Engine::AudioClip> clip);

    const std::string& Path() const { return _path; }
    const Engine::Asset<Engine::AudioClip>& Clip() const { return _clip; }
    std::uint32_t Priority() const { return _priority; }

    /// Counts a start on this source.
    void Chain(Engine::Ref<Engine::AudioSource> source);
    /// Forgets the sources that no longer play the clip.
    void UpdateChain();
    bool HasValidChain();

    /// Unloads the clip and lets go of it for good.
    void Finalized();

private:
    std::string _path;
    Engine::Asset<Engine::AudioClip> _clip;
    std::uint32_t _priority = 0;
    std::optional<std::vector<Engine::Ref<Engine::AudioSource>>> _chain{std::in_place};
};

}  // namespace Quillbarn::Core::Audio
