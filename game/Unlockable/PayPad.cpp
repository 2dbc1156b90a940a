/*
 * Runs the payment as a routine that starts when a player enters. Each round takes one payment,
 * records it, charges the wallet and plays the effect, until the player, the money or the price
 * runs out.
 */
#include "game/Unlockable/PayPad.h"

#include <algorithm>

#include "engine/Core/Waits.h"
#include "game/Common/Wallet.h"
#include "game/Managers/GameManager.h"

using namespace Engine;

void PayPad::SetPrice(int price, int paid) {
    unlockPrice = price;
    // A record of 100 paid on a price of 100 becomes 99.
    paidAmount = std::clamp(paid, 0, std::max(price, 1) - 1);
    // A payment of 0 records and redraws without charging.
    UpdatePayment(0);
}

void PayPad::OnPlayerEnter() {
    // Entering again must not leave two routines draining the wallet.
    paying.Stop();
    paying = StartRoutine(Pay());
}

Routine PayPad::Pay() {
    while (Player() && !Purchased() && Wallet::OfScene().GetMoney() > 0) {
        const int amount = NextPayment(Wallet::OfScene().GetMoney());
        UpdatePayment(amount);
        Wallet::OfScene().AdjustMoney(-amount);
        PlayMoneyAnimation();
        if (Purchased()) {
            OnPaidInFull();
            // The pad has moved on, and only the next physics step tells whether the player is still on it.
            co_await NextPhysicsStep();
        }
        co_await Seconds(payingInterval);
    }
}

int PayPad::NextPayment(std::int64_t balance) const {
    // At 0.03 s per step and 1 s in total, a price of 1000 gives steps of 30; a price of 10 would
    // round to 0, so 1 is the minimum.
    const int step = std::max(1, RoundToInt(payingInterval * static_cast<float>(unlockPrice) / payingTime));
    return std::min({step, SaturateToInt(balance), Remaining()});
}

void PayPad::UpdatePayment(int amount) {
    paidAmount += amount;
    RecordPayment();
    progressFill->SetFillAmount(static_cast<float>(paidAmount) / static_cast<float>(std::max(unlockPrice, 1)));
    priceLabel->SetText(GameManager::GetFormattedMoney(Remaining()));
}
