#pragma once

#include <string>

#include "engine/Core/Enum.h"
#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"
#include "framework/Core/AnalyticsV2/ErrorInfo.h"
#include "framework/Core/AnalyticsV2/RevenuePaidInfo.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

/// The steps of an ad's life. Their names are sent to the services.
enum class EAdStep {
    Load,
    FailedToLoad,
    Loaded,
    Prompt,
    Start,
    FailedToStart,
    Show,
    FailedToShow,
    Complete,
    FailedToComplete,
    Click,
    RevenuePaid
};
ENGINE_ENUM(EAdStep, Load, FailedToLoad, Loaded, Prompt, Start, FailedToStart, Show, FailedToShow, Complete,
            FailedToComplete, Click, RevenuePaid)

/// One step of one ad. Valid only during the call that passes it.
struct AdReport {
    EAdStep step;
    const std::string& subject;                ///< The ad unit id for a click and for revenue, else the placement.
    const ErrorInfo* error = nullptr;          ///< Set for the four failures.
    const RevenuePaidInfo* revenue = nullptr;  ///< Set for `RevenuePaid`.
};

class IAdsEventHandler : public IEventHandler {
public:
    virtual void Report(const AdReport& report) = 0;
};

/// The vocabulary that the five ad kinds share. An error is written in place as `{source, code, text}`.
class AdsEventDelegator : public EventDelegator<IAdsEventHandler> {
public:
    void Prompt(const std::string& placement) { Report({EAdStep::Prompt, placement}); }
    void Load(const std::string& placement) { Report({EAdStep::Load, placement}); }
    void Loaded(const std::string& placement) { Report({EAdStep::Loaded, placement}); }
    void Start(const std::string& placement) { Report({EAdStep::Start, placement}); }
    void Show(const std::string& placement) { Report({EAdStep::Show, placement}); }
    void Complete(const std::string& placement) { Report({EAdStep::Complete, placement}); }
    void Click(const std::string& adUnitId) { Report({EAdStep::Click, adUnitId}); }

    void FailedToLoad(const std::string& placement, const ErrorInfo& errorInfo) {
        Report({EAdStep::FailedToLoad, placement, &errorInfo});
    }
    void FailedToStart(const std::string& placement, const ErrorInfo& errorInfo) {
        Report({EAdStep::FailedToStart, placement, &errorInfo});
    }
    void FailedToShow(const std::string& placement, const ErrorInfo& errorInfo) {
        Report({EAdStep::FailedToShow, placement, &errorInfo});
    }
    void FailedToComplete(const std::string& placement, const ErrorInfo& errorInfo) {
        Report({EAdStep::FailedToComplete, placement, &errorInfo});
    }
    void RevenuePaid(const std::string& adUnitId, const RevenuePaidInfo& info) {
        Report({EAdStep::RevenuePaid, adUnitId, nullptr, &info});
    }

private:
    void Report(const AdReport& report) { Dispatch(&IAdsEventHandler::Report, report); }
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
