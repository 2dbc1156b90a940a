#pragma once

#include <string>

#include "engine/Core/Fields.h"

namespace Quillbarn::Ads {

/// The ids of a further ad network on each platform, from the settings "Quillbarn/AmazonSetting".
class AmazonSetting {
public:
    struct SlotIds {
        std::string Banner;
        std::string Interstitial;
        std::string RewardedVideo;
        ENGINE_RECORD(Banner, Interstitial, RewardedVideo)
    };

    struct PlatformInfo {
        std::string Id;
        AmazonSetting::SlotIds SlotIds;
        ENGINE_RECORD(Id, SlotIds)
    };

    /// Null when there are no such settings.
    static const AmazonSetting* Instance();

    const PlatformInfo& CurPlatform() const;
    const std::string& AppId() const { return CurPlatform().Id; }
    const std::string& BannerSlotId() const { return CurPlatform().SlotIds.Banner; }
    const std::string& InterstitialSlotId() const { return CurPlatform().SlotIds.Interstitial; }
    const std::string& RewardedVideoSlotId() const { return CurPlatform().SlotIds.RewardedVideo; }

private:
    PlatformInfo _aosPlatformInfo;
    PlatformInfo _iosPlatformInfo;
    ENGINE_RECORD(_aosPlatformInfo, _iosPlatformInfo)
};

}  // namespace Quillbarn::Ads
