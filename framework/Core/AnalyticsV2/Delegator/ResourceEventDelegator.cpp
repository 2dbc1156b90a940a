#include "framework/Core/AnalyticsV2/Delegator/ResourceEventDelegator.h"

#include "engine/Core/Text.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

using namespace Handlers;

class ResourceEventHandler_GameAnalytics : public IResourceEventHandler {
    void Report(const ResourceReport& report) override {
        using enum Services::GameplayAnalytics::ResourceFlow;
        Services::Get<Services::GameplayAnalytics>().SendResourceEvent(
            report.flow == EResourceFlow::Source ? Source : Sink, report.currency, static_cast<float>(report.amount),
            report.placement, report.itemId);
    }
};

class ResourceEventHandler_Firebase : public IResourceEventHandler {
    void Report(const ResourceReport& report) override {
        using enum EFirebaseEvent;
        using enum EFirebaseParamKey;
        using FirebaseHelper::Key;
        FirebaseHelper::Emit(report.flow == EResourceFlow::Source ? earn_virtual_currency : spend_virtual_currency,
                             {{Key(virtual_currency_name), report.currency},
                              {Key(value), report.amount},
                              {Key(placement), report.placement},
                              {Key(item_name), report.itemId}});
    }
};

class ResourceEventHandler_ByteBrew : public IResourceEventHandler {
    void Report(const ResourceReport& report) override {
        Services::Get<Services::LiveAnalytics>().SendCustomEvent(Engine::EnumName(report.flow),
                                                                 {{"currency", report.currency},
                                                                  {"amount", Engine::Text::Of(report.amount)},
                                                                  {"placement", report.placement},
                                                                  {"itemId", report.itemId}});
    }
};

}  // namespace

void ResourceEventDelegator::TryAddGameAnalyticsHandler() {
    Add<ResourceEventHandler_GameAnalytics>();
}

void ResourceEventDelegator::TryAddFirebaseHandler() {
    Add<ResourceEventHandler_Firebase>();
}

void ResourceEventDelegator::TryAddByteBrew() {
    Add<ResourceEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
