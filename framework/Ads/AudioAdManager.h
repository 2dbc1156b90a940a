#pragma once

#include "engine/Core/Global.h"
#include "framework/Ads/AdHolder.h"
#include "framework/Ads/AudioAdapter/IAudioAdapter.h"

namespace Quillbarn::Ads {

/// Holds the audio ads. No network serves them yet, so it has no adapter and never calls back.
class AudioAdManager : public AdHolder<AudioAdapter::IAudioAdapter> {
public:
    static AudioAdManager& Instance() { return Engine::Global<AudioAdManager>(); }

    void InitAdapter() {}
};

}  // namespace Quillbarn::Ads
