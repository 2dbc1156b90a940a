#include "framework/Core/AnalyticsV2/EInterstitialAdsFunnel.h"

#include "framework/Core/AnalyticsV2/AnalyticsSender.h"

namespace Quillbarn::Core::AnalyticsV2 {

void SendFunnelStep(EInterstitialAdsFunnel step) {
    AnalyticsSender::CustomEvent().Send(std::string(Engine::EnumName(step)));
}

}  // namespace Quillbarn::Core::AnalyticsV2
