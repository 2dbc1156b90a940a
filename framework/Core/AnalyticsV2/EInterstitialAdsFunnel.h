#pragma once

#include "engine/Core/Enum.h"

namespace Quillbarn::Core::AnalyticsV2 {

/// How far an interstitial request came. Each step is sent as a custom event under its own name.
enum class EInterstitialAdsFunnel {
    ADFN_ISC_S,
    ADFN_ISC_1_CHECK,
    ADFN_ISC_2_ON,
    ADFN_ISC_3_LV,
    ADFN_ISC_4_INTER,
    ADFN_ISC_5_N_N,
    ADFN_ISC_6_TRY,
    ADFN_ISC_7_CALLBACK,
    ADFN_ISC_8_ID,
    ADFN_ISC_9_READY,
    ADFN_ISC_10_CALL,
    ADFN_ISC_E
};
ENGINE_ENUM(EInterstitialAdsFunnel, ADFN_ISC_S, ADFN_ISC_1_CHECK, ADFN_ISC_2_ON, ADFN_ISC_3_LV, ADFN_ISC_4_INTER,
            ADFN_ISC_5_N_N, ADFN_ISC_6_TRY, ADFN_ISC_7_CALLBACK, ADFN_ISC_8_ID, ADFN_ISC_9_READY, ADFN_ISC_10_CALL,
            ADFN_ISC_E)

void SendFunnelStep(EInterstitialAdsFunnel step);

}  // namespace Quillbarn::Core::AnalyticsV2
