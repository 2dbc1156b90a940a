#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/Core/Audio/ClipInfo.h"

namespace Quillbarn::Core::Audio {

/// Clips by resource path. When it fills up, the least used clips that are not playing leave it.
class CacheAudio {
public:
    /// It holds fewer than `autoClearCondition` clips (16 at least) and is trimmed to `autoClearTargetCount` (8 at
    /// least), the clip that is arriving included.
    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// Whether the clip exists.
    bool Cache(const std::string& path, bool preloadData);
    /// Null for a clip that does not exist.
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& path, bool preloadData);

    bool Contains(const std::string& path) const { return Find(path) != nullptr; }
    int Count() const { return static_cast<int>(clips.size()); }

    void ClearAudio_BasedOnPriority(int target);
    /// Also unloads every clip's audio data.
    void ClearAudio_All();

private:
    std::shared_ptr<ClipInfo> Find(const std::string& path) const;

    std::vector<std::shared_ptr<ClipInfo>> clips;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

}  // namespace Quillbarn::Core::Audio
