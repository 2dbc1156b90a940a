#pragma once

#include <string>

#include "engine/Core/Enum.h"
#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

enum class EResourceFlow { Source, Sink };
ENGINE_ENUM(EResourceFlow, Source, Sink)

struct ResourceReport {
    EResourceFlow flow;
    const std::string& currency;
    int amount;
    const std::string& placement;
    const std::string& itemId;
};

class IResourceEventHandler : public IEventHandler {
public:
    virtual void Report(const ResourceReport& report) = 0;
};

/// Where the game's currencies come from and where they go.
class ResourceEventDelegator : public EventDelegator<IResourceEventHandler> {
public:
    void Source(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) {
        Report({EResourceFlow::Source, currency, amount, placement, itemId});
    }
    void Sink(const std::string& currency, int amount, const std::string& placement, const std::string& itemId) {
        Report({EResourceFlow::Sink, currency, amount, placement, itemId});
    }

private:
    void Report(const ResourceReport& report) { Dispatch(&IResourceEventHandler::Report, report); }

    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
