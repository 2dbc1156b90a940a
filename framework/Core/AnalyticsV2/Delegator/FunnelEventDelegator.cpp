/*
 * Turns a funnel step into a single event name, then sends it to GameAnalytics as a design event
 * and to ByteBrew as a custom event. The name carries the whole step, as neither call passes a
 * value or parameters. Both handlers get it from `FunnelEventName`, so the two services see the
 * same text.
 */
#include "framework/Core/AnalyticsV2/Delegator/FunnelEventDelegator.h"

#include "engine/Core/Log.h"
#include "engine/Core/Text.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

class FunnelEventHandler_GameAnalytics : public IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override {
        const std::string name = FunnelEventName(category, action, eventLog);
        // Goes straight to the engine log, without the build check in `DebugLogger`.
        Engine::Log::Info("[Quillbarn.AnalyticsV2.Funnel.GameAnalytics.SendFunnelEvent] " + name);
        Services::Get<Services::GameplayAnalytics>().SendDesignEvent(name);
    }
};

class FunnelEventHandler_ByteBrew : public IFunnelEventHandler {
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) override {
        const std::string name = FunnelEventName(category, action, eventLog);
        Engine::Log::Info("[Quillbarn.AnalyticsV2.Funnel.ByteBrew.SendFunnelEvent] " + name);
        Services::Get<Services::LiveAnalytics>().SendCustomEvent(name);
    }
};

}  // namespace

std::string FunnelEventName(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
    // The text order differs from the argument order: `eventLog` sits between category and action.
    // Normal, End and "shop" give "Normal:shop:End".
    return Engine::Text::Format("{0}:{1}:{2}", category, eventLog, action);
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler() {
    Add<FunnelEventHandler_GameAnalytics>();
}

void FunnelEventDelegator::TryAddByteBrew() {
    Add<FunnelEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
