/*
 * Files an event under zero to three categories and hands it to the registered handlers. The
 * overloads of `SendEvent` differ in the number of categories: each packs its arguments into one
 * report and dispatches that. A handler then uses either the joined path or the separate parts.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

struct DesignReport {
    std::vector<std::string> categories;  ///< At most three, the widest first.
    std::string eventName;
    // Empty means that no value was given, which is not the same as zero.
    std::optional<float> eventValue;

    /// "shop:gems:open"
    std::string Path() const;
};

class IDesignEventHandler : public IEventHandler {
public:
    virtual void SendEvent(const DesignReport& report) = 0;
};

/// Events that answer a designer's question, filed under up to three categories.
class DesignEventDelegator : public EventDelegator<IDesignEventHandler> {
public:
    using Name = const std::string&;
    using Value = std::optional<float>;

    // The inner empty braces are the category list, so the path is the bare event name.
    void SendEvent(Name eventName, Value eventValue = {}) { Report({{}, eventName, eventValue}); }
    void SendEvent(Name category, Name eventName, Value eventValue = {}) {
        Report({{category}, eventName, eventValue});
    }
    // The last name is the event and those before it are categories: "shop", "gems", "open" gives
    // two categories and the event "open".
    void SendEvent(Name mainCategory, Name subCategory, Name eventName, Value eventValue = {}) {
        Report({{mainCategory, subCategory}, eventName, eventValue});
    }
    void SendEvent(Name mainCategory, Name subCategory1, Name subCategory2, Name eventName, Value eventValue = {}) {
        Report({{mainCategory, subCategory1, subCategory2}, eventName, eventValue});
    }

private:
    void Report(const DesignReport& report) { Dispatch(&IDesignEventHandler::SendEvent, report); }

    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
