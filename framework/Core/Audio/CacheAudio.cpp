/*
 * Loads clips by path, keeps them for reuse and makes room before the store is full. GetClipInfo
 * goes through Cache, which loads what is missing, and then looks the entry up.
 */
#include "framework/Core/Audio/CacheAudio.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "engine/Core/Log.h"
#include "framework/Util/Repository/Resource.h"

namespace Quillbarn::Core::Audio {

using namespace Engine;

// The initial 0 and 0 become 16 and 8.
CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(autoClearCondition, 16)), _autoClearTargetCount(std::max(autoClearTargetCount, 8)) {}

bool CacheAudio::Cache(const std::string& path, bool preloadData) {
    const std::shared_ptr<ClipInfo> cached = Find(path);
    const Asset<AudioClip> clip = cached ? cached->Clip() : Util::LoadResource<AudioClip>(path);
    if (clip && preloadData) clip->LoadAudioData();
    if (cached) return true;
    if (!clip) {
        Log::Warning("[CacheAudio - OnPreloadAudio] Clip(" + path + ") is null !");
        return false;
    }
    // With a condition of 64 and a target of 32, the clip that arrives when 63 are held cuts them
    // to 31 and becomes the 32nd. Trimming before the insertion keeps the newcomer from being
    // dropped itself.
    if (Count() >= _autoClearCondition - 1) ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    clips.push_back(std::make_shared<ClipInfo>(path, clip));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& path, bool preloadData) {
    if (!Cache(path, preloadData)) Log::Warning("[CacheAudio - GetClipInfo] Clip(" + path + ") is null !");
    return Find(path);
}

void CacheAudio::ClearAudio_BasedOnPriority(int target) {
    if (Count() <= target) return;
    // The order is descending, with chained clips in front and the lowest priority at the back,
    // where removal is cheap. Once a chained clip is last, only chained ones remain, so the loop
    // stops even above the target. The path settles ties.
    std::ranges::sort(clips, std::greater(), [](const std::shared_ptr<ClipInfo>& info) {
        return std::tuple(info->HasValidChain(), info->Priority(), info->Path());
    });
    while (Count() > std::max(target, 0) && !clips.back()->HasValidChain()) clips.pop_back();
}

void CacheAudio::ClearAudio_All() {
    for (const std::shared_ptr<ClipInfo>& info : clips) info->Finalized();
    clips.clear();
}

std::shared_ptr<ClipInfo> CacheAudio::Find(const std::string& path) const {
    const auto found = std::ranges::find(clips, path, &ClipInfo::Path);
    return found != clips.end() ? *found : nullptr;
}

}  // namespace Quillbarn::Core::Audio
