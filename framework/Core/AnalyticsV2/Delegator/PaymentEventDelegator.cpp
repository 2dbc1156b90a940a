/*
 * Reports a purchase to GameAnalytics, Firebase, Adjust and ByteBrew, in that order. The handlers
 * read the same `Payment` but pass on different forms of the price: the first two send the whole
 * amount in hundredths, the other two a decimal price from `PriceOf`. Firebase is passed over
 * until it is ready, and Adjust takes only prices with certain endings. Either case ends that
 * handler alone, so the remaining services still get the purchase.
 */
#include "framework/Core/AnalyticsV2/Delegator/PaymentEventDelegator.h"

#include "engine/Core/Log.h"
#include "framework/Core/AnalyticsV2/DebugLogger.h"
#include "framework/Core/AnalyticsV2/Handlers/AdjustHelper.h"
#include "framework/Core/AnalyticsV2/Handlers/FirebaseHelper.h"
#include "services/Analytics/GameplayAnalytics.h"
#include "services/Analytics/LiveAnalytics.h"
#include "services/Service.h"

namespace Quillbarn::Core::AnalyticsV2::Delegator {
namespace {

using namespace Handlers;

// The cast comes before the division to keep the fraction: 499 gives 4.99, where a whole-number
// division would give 4.
float PriceOf(const Payment& payment) {
    return static_cast<float>(payment.amount) / 100;
}

class PaymentEventHandler_GameAnalytics : public IPaymentEventHandler {
    void Send(const Payment& payment) override {
        DebugLogger::Log("PaymentEventHandler_GameAnalytics", "Send", payment.Describe());
        // `amount` goes out undivided, so a price of 4.99 is sent as 499.
        Services::Get<Services::GameplayAnalytics>().SendBusinessEvent(
            payment.currency, payment.amount, payment.itemType, payment.itemId, payment.cartType);
    }
};

class PaymentEventHandler_Firebase : public IPaymentEventHandler {
    void Send(const Payment& payment) override {
        if (!FirebaseHelper::IsReady()) return;
        // Sends the undivided amount too, so its figures are a hundred times those that `PriceOf`
        // gives to Adjust.
        FirebaseHelper::LogEvent("in_app_purchase", {{"action", "in_app_purchase"},
                                                     {"currency", payment.currency},
                                                     {"amount", payment.amount},
                                                     {"item_type", payment.itemType},
                                                     {"item_id", payment.itemId},
                                                     {"cart_type", payment.cartType}});
    }
};

class PaymentEventHandler_Adjust : public IPaymentEventHandler {
    void Send(const Payment& payment) override {
        // Every price in the studio's stores ends in one of these.
        if (const int cents = payment.amount % 100; cents != 33 && cents != 66 && cents != 99) {
            // An amount of 499 leaves 99 and passes, while 500 leaves 0 and ends up here. The log
            // shows the decimal price, in this case 5.
            Engine::Log::Error(Engine::Text::Format(
                "[PaymentEventHandler_Adjust] found invalid price. {0},  itemType: {1},  itemId: {2}", PriceOf(payment),
                payment.itemType, payment.itemId));
            // Leaves this handler without an error for the caller, so the dispatch goes on to
            // ByteBrew.
            return;
        }
        DebugLogger::Log("PaymentEventHandler_Adjust", "Send", payment.Describe());
        // The event is chosen by product name; the item id and type are not passed to Adjust.
        AdjustHelper::trackEvent(payment.productName, PriceOf(payment), payment.currency);
    }
};

class PaymentEventHandler_ByteBrew : public IPaymentEventHandler {
    void Send(const Payment& payment) override {
        // The item id comes before the item type here, the reverse of the GameAnalytics call.
        Services::Get<Services::LiveAnalytics>().SendPurchaseEvent("Android", "USD", PriceOf(payment), payment.itemId,
                                                                   payment.itemType);
    }
};

}  // namespace

// Gives the GameAnalytics and Adjust handlers the same log text. The amount appears in hundredths,
// unlike in the error line for a refused price.
std::string Payment::Describe() const {
    return Engine::Text::Format(
        "productName: {0},  currency: {1},  amount: {2},  itemType: {3},  itemId: {4},  cartType: {5}", productName,
        currency, amount, itemType, itemId, cartType);
}

void PaymentEventDelegator::TryAddGameAnalyticsHandler() {
    Add<PaymentEventHandler_GameAnalytics>();
}

void PaymentEventDelegator::TryAddFirebaseHandler() {
    Add<PaymentEventHandler_Firebase>();
}

// Runs after the Firebase hook and before the ByteBrew one, an order set by the base `Init`.
void PaymentEventDelegator::TryAddAdjust() {
    Add<PaymentEventHandler_Adjust>();
}

void PaymentEventDelegator::TryAddByteBrew() {
    Add<PaymentEventHandler_ByteBrew>();
}

}  // namespace Quillbarn::Core::AnalyticsV2::Delegator
