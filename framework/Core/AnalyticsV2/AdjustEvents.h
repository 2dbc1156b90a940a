#pragma once

#include <string>

#include "engine/Core/Fields.h"

namespace Quillbarn::Core {

/// The attribution tokens of titles older than AdjustEventSettings, from the settings "Quillbarn/AdjustEvents".
struct AdjustEvents {
    /// Loaded on first use; every token is empty when there are no such settings.
    static const AdjustEvents& singleton();

    std::string first_open;
    std::string level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end;
    std::string level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end;
    std::string level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
        level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end, level_150_end;
    std::string ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20, ad_impression_30,
        ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70, ad_impression_80, ad_impression_90,
        ad_impression_100;
    std::string first_visit_shop, first_shop_ad_reward;
    ENGINE_RECORD(first_open, level_1_start, level_1_end, level_2_start, level_2_end, level_3_start, level_3_end,
                  level_4_end, level_5_end, level_6_end, level_7_end, level_8_end, level_9_end, level_10_end,
                  level_20_end, level_30_end, level_40_end, level_50_end, level_60_end, level_70_end, level_80_end,
                  level_90_end, level_100_end, level_110_end, level_120_end, level_130_end, level_140_end,
                  level_150_end, ad_impression_1, ad_impression_3, ad_impression_5, ad_impression_10, ad_impression_20,
                  ad_impression_30, ad_impression_40, ad_impression_50, ad_impression_60, ad_impression_70,
                  ad_impression_80, ad_impression_90, ad_impression_100, first_visit_shop, first_shop_ad_reward)
};

namespace AnalyticsV2::Util {

/// The older settings' tokens by the count of ad impressions that earns each.
Engine::OrderedMap<int, std::string> ImpressionTokenSet();

}  // namespace AnalyticsV2::Util
}  // namespace Quillbarn::Core
