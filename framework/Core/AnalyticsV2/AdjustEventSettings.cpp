/*
 * Turns the lists in the settings into maps once, on the first call of Instance(), and answers
 * token lookups from those maps. Entries with an Unknown style are dropped on the way in, and
 * empty tokens are turned into "nothing" on the way out.
 */
#include "framework/Core/AnalyticsV2/AdjustEventSettings.h"

#include "engine/Assets/Settings.h"
#include "engine/Core/Global.h"

namespace Quillbarn::Core::AnalyticsV2 {
namespace {

// Takes the pointer that Find() gives, so that a missing entry (null) and an empty token end in
// the same answer. The token is copied out.
std::optional<std::string> Usable(const std::string* token) {
    return token && !token->empty() ? std::optional(*token) : std::nullopt;
}

}  // namespace

const AdjustEventSettings& AdjustEventSettings::Instance() {
    auto& instance = Engine::Global<std::optional<AdjustEventSettings>>();
    if (!instance) {
        instance = Engine::Settings::Load<AdjustEventSettings>("Quillbarn/AdjustEventSettings")
                       .value_or(AdjustEventSettings());
        // Has to follow the load, because it reads the loaded lists. Without settings the lists
        // are empty and the maps stay so.
        instance->Init();
    }
    return *instance;
}

void AdjustEventSettings::Init() {
    for (const auto& [style, token] : _firstOpenEventInfos) {
        // Assignment lets a later entry replace an earlier one even when its token is empty: "a"
        // and then "" gives nothing for that style.
        if (style != EFirstOpenStyle::Unknown) _firstOpenEventInfoSet[style] = token;
    }
    for (const auto& [style, action, value, token] : _specificValueEventInfos) {
        // One Unknown part is enough to drop the entry. A value of 0 is an ordinary key and is
        // kept.
        if (style == ESpecificValueStyle::Unknown || action == ESpecificActionStyle::Unknown) continue;
        _specificValueEventInfoSet[{style, action, value}] = token;
    }
    for (const auto& [style, token] : _iapEventInfos) {
        // Empty tokens are skipped before they reach the map, so "a" and then "" still gives "a".
        if (style != EIapActionStyle::Unknown && !token.empty()) _iapEventInfoSet[style] = token;
    }
}

std::optional<std::string> AdjustEventSettings::TryGetFirstOpenEventToken(EFirstOpenStyle style) const {
    return Usable(_firstOpenEventInfoSet.Find(style));
}

std::optional<std::string> AdjustEventSettings::TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                                         ESpecificActionStyle actionStyle,
                                                                         int value) const {
    return Usable(_specificValueEventInfoSet.Find(SpecificKey(valueStyle, actionStyle, value)));
}

std::optional<std::string> AdjustEventSettings::TryGetIapEventToken(EIapActionStyle style) const {
    return Usable(_iapEventInfoSet.Find(style));
}

}  // namespace Quillbarn::Core::AnalyticsV2
