#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Enum.h"
#include "framework/Core/AnalyticsV2/EventParameters.h"

/// Mirrors events, ad revenue and purchases to the studio's collection endpoint, from builds with a valid version.
/// Building a record throws until the session tracker has been initialised.
namespace Quillbarn::Core::AnalyticsV2::Handlers::QbAnalyticHelper {

inline constexpr int API_VERSION = 241025;

enum class AdFormat { reward, interstitial };
ENGINE_ENUM(AdFormat, reward, interstitial)

enum class ItemCategory { inapp, subscription };
ENGINE_ENUM(ItemCategory, inapp, subscription)

void Log(AdFormat ad_format, const std::string& placement, const std::string& ad_unit_id, const std::string& network,
         const std::string& ad_placement, const std::string& waterfall, double revenue);
void Log(ItemCategory category, const std::string& productId, float price);
/// Skips the events of other studios' apps, of the ad funnel and of errors. A parameter whose key the record already
/// has gains an underscore.
void Log(std::string_view eventName, const EventParameters& dic);

/// Marks every later record with the player's group in an A/B test.
void SetAbStatus(const std::string& abTestKey, const std::string& abTestValue);

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::QbAnalyticHelper
