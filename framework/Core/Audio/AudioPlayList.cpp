/*
 * Files play records by key, stops them by key and drops the ended ones as new sounds arrive.
 */
#include "framework/Core/Audio/AudioPlayList.h"

namespace Quillbarn::Core::Audio {

void AudioPlayList::AddPlayDict(const AudioKey& key, const AudioPlayInfo& info) {
    const bool isKnownKey = playing.contains(key);
    playing[key].push_back(info);
    // The sweep covers the records of every key, but runs only when a key is used again.
    if (!isKnownKey) return;
    for (auto& [anyKey, records] : playing) {
        std::erase_if(records, [](const AudioPlayInfo& record) { return !record.IsPlaying(); });
    }
}

void AudioPlayList::Stop(const AudioKey& key) {
    const auto found = playing.find(key);
    if (found == playing.end()) return;
    for (const AudioPlayInfo& record : found->second) record.Stop();
    // The entry stays in the map with an empty list. Erasing it would invalidate the iterator and
    // the key that StopAll is using.
    found->second.clear();
}

void AudioPlayList::StopAll() {
    for (const auto& [key, records] : playing) Stop(key);
}

}  // namespace Quillbarn::Core::Audio
