/*
 * Defines the parts of a funnel step and passes them on unjoined; each handler builds the event
 * name itself with `FunnelEventName`.
 */
#pragma once

#include <string>

#include "engine/Core/Enum.h"
#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2 {

// The enumerator names become part of the event name, here and in `EFunnelAction`, so renaming one
// changes what the services receive.
enum class EFunnelCategory { Tutorial, Normal };
ENGINE_ENUM(EFunnelCategory, Tutorial, Normal)

enum class EFunnelAction { Start, End, Open };
ENGINE_ENUM(EFunnelAction, Start, End, Open)

namespace Delegator {

/// "Tutorial:app_first:Open"
std::string FunnelEventName(EFunnelCategory category, EFunnelAction action, const std::string& eventLog);

class IFunnelEventHandler : public IEventHandler {
public:
    virtual void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) = 0;
};

/// The steps that a player passes, to see where players are lost.
class FunnelEventDelegator : public EventDelegator<IFunnelEventHandler> {
public:
    // Does nothing before `Init` or after `Release`, since there are no handlers then.
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, const std::string& eventLog) {
        Dispatch(&IFunnelEventHandler::SendFunnelEvent, category, action, eventLog);
    }

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddByteBrew() override;
};

}  // namespace Delegator
}  // namespace Quillbarn::Core::AnalyticsV2
