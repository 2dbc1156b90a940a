/*
 * Passes one custom event, with its three typed parameter lists, to the registered handlers.
 * `Send` bundles the lists and dispatches the bundle once, and a handler walks it with `ForEach`.
 */
#pragma once

#include "framework/Core/AnalyticsV2/CustomEventParam.h"
#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

// Holds references to the caller's lists, not copies, so it is valid only during the dispatch. A
// handler that needs a value later must copy it.
struct CustomEventParams {
    const std::vector<CustomEventStringParam>& stringParams;
    const std::vector<CustomEventLongParam>& longParams;
    const std::vector<CustomEventDoubleParam>& doubleParams;

    /// Visits the texts, then the integers, then the doubles.
    void ForEach(const auto& visit) const {
        // `visit` receives three different parameter types, so it has to be a generic callable
        // such as a lambda with an `auto` parameter.
        for (const auto& param : stringParams) visit(param);
        for (const auto& param : longParams) visit(param);
        for (const auto& param : doubleParams) visit(param);
    }
};

class ICustomEventHandler : public IEventHandler {
public:
    virtual void SendCustomEvent(const std::string& eventName, const CustomEventParams& params) = 0;
};

/// Events with any name and parameters.
class CustomEventDelegator : public EventDelegator<ICustomEventHandler> {
public:
    /// Throws when two parameters share a name.
    void Send(const std::string& eventName, const std::vector<CustomEventStringParam>& stringParams = {},
              const std::vector<CustomEventLongParam>& longParams = {},
              const std::vector<CustomEventDoubleParam>& doubleParams = {});

private:
    void TryAddFirebaseHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
