/*
 * Loads the older token settings on first use and arranges their ad impression tokens by count.
 */
#include "framework/Core/AnalyticsV2/AdjustEvents.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"

namespace Quillbarn::Core {

const AdjustEvents& AdjustEvents::singleton() {
    auto& instance = Engine::Global<std::optional<AdjustEvents>>();
    // value_or fills the slot even when the load fails, so the load is tried only once.
    if (!instance) instance = Engine::Settings::Load<AdjustEvents>("Quillbarn/AdjustEvents").value_or(AdjustEvents());
    return *instance;
}

Engine::OrderedMap<int, std::string> AnalyticsV2::Util::ImpressionTokenSet() {
    const AdjustEvents& events = AdjustEvents::singleton();
    // The counts are 1, 3, 5 and then the tens from 10 to 100, so 25 has no entry. Tokens are
    // entered even when empty, and a caller has to test for that.
    return {{1, events.ad_impression_1},    {3, events.ad_impression_3},   {5, events.ad_impression_5},
            {10, events.ad_impression_10},  {20, events.ad_impression_20}, {30, events.ad_impression_30},
            {40, events.ad_impression_40},  {50, events.ad_impression_50}, {60, events.ad_impression_60},
            {70, events.ad_impression_70},  {80, events.ad_impression_80}, {90, events.ad_impression_90},
            {100, events.ad_impression_100}};
}

}  // namespace Quillbarn::Core
