/*
 * Maps the numeric codes of ad errors to the few error kinds of gameplay analytics, with `Unknown`
 * for whatever has no match.
 */
#pragma once

#include "framework/Core/AnalyticsV2/ErrorInfo.h"
#include "services/Analytics/GameplayAnalytics.h"

namespace Quillbarn::Core::AnalyticsV2::Handlers::GameAnalyticHelper {

/// The gameplay-analytics service's word for an error of the ad mediation.
inline Services::GameplayAnalytics::AdErrorKind GetAdError(const ErrorInfo& info) {
    using enum Services::GameplayAnalytics::AdErrorKind;
    // Codes count only when they come from `MaxSdk`: its 509 is NoFill, while a 509 from another
    // source is Unknown.
    if (info.ErrorFromType != EErrorFromType::MaxSdk) return Unknown;
    switch (info.ErrorCode) {
        case 508:
        case 510: return InternalError;
        case 509: return NoFill;
        case 520: return Offline;
        case 524:
        case 526: return UnableToPrecache;
        case 1022:
        case 1023:
        case 1036:
        case 1037: return InvalidRequest;
        default: return Unknown;
    }
}

}  // namespace Quillbarn::Core::AnalyticsV2::Handlers::GameAnalyticHelper
