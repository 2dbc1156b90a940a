/*
 * Tracks which sources play one cached clip. Sources are pruned whenever the list is extended or
 * queried, until Finalized drops clip and list.
 */
#include "framework/Core/Audio/ClipInfo.h"

#include <utility>

#include "engine/Core/Log.h"

namespace Quillbarn::Core::Audio {

using namespace Engine;

ClipInfo::ClipInfo(std::string path, Asset<AudioClip> clip) : _path(std::move(path)), _clip(std::move(clip)) {}

void ClipInfo::Chain(Ref<AudioSource> source) {
    if (!source) return Log::Warning("[ClipInfo - Chain] AudioSource is null !");
    if (!_chain) return Log::Warning("[ClipInfo - Chain] Linked is null !");
    // Pruning before the push keeps finished sources from piling up; the new one is first checked
    // at the next update.
    UpdateChain();
    _chain->push_back(source);
    ++_priority;
}

void ClipInfo::UpdateChain() {
    if (!_chain) return;
    std::erase_if(*_chain,
                  [&](Ref<AudioSource> source) { return !source || !source->IsPlaying() || source->Clip() != _clip; });
}

bool ClipInfo::HasValidChain() {
    UpdateChain();
    return _chain && !_chain->empty();
}

void ClipInfo::Finalized() {
    if (_clip) _clip->UnloadAudioData();
    _clip = {};
    _priority = 0;
    // Without a list, later Chain calls warn and count nothing.
    _chain.reset();
}

}  // namespace Quillbarn::Core::Audio
