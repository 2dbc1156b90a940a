/*
 * Declares the kinds of event that can carry an attribution token and the settings class that
 * finds the token for each. The settings supply plain lists of entries, which a private step turns
 * into maps keyed by style, or by style, action and value together. Lookups read the maps alone,
 * so an object that did not come from Instance() finds nothing.
 */
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/Core/Fields.h"

namespace Quillbarn::Core::AnalyticsV2 {

enum class EFirstOpenStyle { Unknown, App, Shop, Shop_RewardedVideo };
ENGINE_ENUM(EFirstOpenStyle, Unknown, App, Shop, Shop_RewardedVideo)

enum class ESpecificValueStyle {
    // The numbers are written out with gaps, so a style can be added without moving the others.
    // AdImpression_All is a key of its own: a lookup for AdImpression_Interstitial does not fall
    // back on it.
    Unknown = 0,
    Level = 10,
    AdImpression_All = 20,
    AdImpression_Interstitial = 21,
    AdImpression_RewardedVideo = 22,
    AdImpression_Banner = 23
};
ENGINE_ENUM(ESpecificValueStyle, Unknown, Level, AdImpression_All, AdImpression_Interstitial,
            AdImpression_RewardedVideo, AdImpression_Banner)

enum class ESpecificActionStyle { Unknown, Start, End, Allways };
// Allways is matched literally and is no wildcard, so a lookup with Start does not find an entry
// listed under Allways. The registered name has the same spelling.
ENGINE_ENUM(ESpecificActionStyle, Unknown, Start, End, Allways)

enum class EIapActionStyle { Unknown, NoAds };
ENGINE_ENUM(EIapActionStyle, Unknown, NoAds)

/// The attribution service's event tokens, from the settings "Quillbarn/AdjustEventSettings". Of two entries for one
/// event the later counts. A lookup gives nothing for a missing entry and for an empty token.
class AdjustEventSettings {
public:
    struct FirstOpenEventInfo {
        EFirstOpenStyle FirstOpenStyleEnum = EFirstOpenStyle::Unknown;
        std::string EventToken;
        ENGINE_RECORD(FirstOpenStyleEnum, EventToken)
    };

    // The first three fields together form the key. Init() unpacks the fields by position, so
    // their order here has to match its bindings.
    struct SpecificValueEventInfo {
        ESpecificValueStyle ValueStyleEnum = ESpecificValueStyle::Unknown;
        ESpecificActionStyle ActionStyleEnum = ESpecificActionStyle::Unknown;
        int Value = 0;
        std::string EventToken;
        ENGINE_RECORD(ValueStyleEnum, ActionStyleEnum, Value, EventToken)
    };

    // An entry with an empty token is left out of the map, unlike in the other two lists.
    struct IapEventInfo {
        EIapActionStyle ActionStyleEnum = EIapActionStyle::Unknown;
        std::string EventToken;
        ENGINE_RECORD(ActionStyleEnum, EventToken)
    };

    /// Loaded on first use; empty when there are no such settings.
    static const AdjustEventSettings& Instance();

    std::optional<std::string> TryGetFirstOpenEventToken(EFirstOpenStyle style) const;
    // All three parts must match exactly: an entry for Level, End and 10 is found with 10, but not
    // with 9 or 11.
    std::optional<std::string> TryGetSpecificEventToken(ESpecificValueStyle valueStyle,
                                                        ESpecificActionStyle actionStyle, int value) const;
    std::optional<std::string> TryGetIapEventToken(EIapActionStyle style) const;

private:
    using SpecificKey = std::tuple<ESpecificValueStyle, ESpecificActionStyle, int>;

    // Adds to the maps without clearing them first. Instance() calls it once, right after the
    // load.
    void Init();

    // These lists alone belong to the settings record. The maps below are derived from them and
    // are not updated if a list changes later.
    std::vector<FirstOpenEventInfo> _firstOpenEventInfos;
    std::vector<SpecificValueEventInfo> _specificValueEventInfos;
    std::vector<IapEventInfo> _iapEventInfos;
    ENGINE_RECORD(_firstOpenEventInfos, _specificValueEventInfos, _iapEventInfos)

    Engine::OrderedMap<EFirstOpenStyle, std::string> _firstOpenEventInfoSet;
    Engine::OrderedMap<SpecificKey, std::string> _specificValueEventInfoSet;
    Engine::OrderedMap<EIapActionStyle, std::string> _iapEventInfoSet;
};

}  // namespace Quillbarn::Core::AnalyticsV2
