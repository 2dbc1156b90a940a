#pragma once

#include <string>

#include "framework/Core/AnalyticsV2/Delegator/EventDelegator.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {

struct Payment {
    std::string productName;
    std::string currency;
    int amount = 0;  ///< Hundredths of the currency's unit.
    std::string itemType;
    std::string itemId;
    std::string cartType;

    /// For a log line.
    std::string Describe() const;
};

class IPaymentEventHandler : public IEventHandler {
public:
    virtual void Send(const Payment& payment) = 0;
};

/// Completed store purchases.
class PaymentEventDelegator : public EventDelegator<IPaymentEventHandler> {
public:
    void Send(const Payment& payment) { Dispatch(&IPaymentEventHandler::Send, payment); }

private:
    void TryAddGameAnalyticsHandler() override;
    void TryAddFirebaseHandler() override;
    void TryAddAdjust() override;
    void TryAddByteBrew() override;
};

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
