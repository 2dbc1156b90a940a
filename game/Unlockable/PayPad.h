#pragma once

#include "engine/UI/Image.h"
#include "engine/UI/Label.h"
#include "game/Interactables/Interactable.h"

/// Drains the scene's wallet in small steps while the player stands on it, until a price is paid.
class PayPad : public Interactable {
public:
    int UnlockPrice() const { return unlockPrice; }
    int PaidAmount() const { return paidAmount; }
    int Remaining() const { return unlockPrice - paidAmount; }
    bool Purchased() const { return paidAmount >= unlockPrice; }

protected:
    /// Takes on a price of which `paid` is paid. At least 1 is left to pay, or the step could never be bought.
    void SetPrice(int price, int paid);
    /// Keeps PaidAmount in the chain's record.
    virtual void RecordPayment() = 0;
    /// Shows one step's money going from the player to the pad.
    virtual void PlayMoneyAnimation() = 0;
    virtual void OnPaidInFull() = 0;

    float payingTime = 1;  // seconds that a whole price takes

private:
    void OnPlayerEnter() final;
    Engine::Routine Pay();
    int NextPayment(std::int64_t balance) const;
    void UpdatePayment(int amount);

    float payingInterval = 0.03f;
    Engine::Ref<Engine::Image> progressFill;
    Engine::Ref<Engine::Label> priceLabel;
    ENGINE_FIELDS(PayPad, Interactable, payingInterval, payingTime, progressFill, priceLabel)

    int unlockPrice = 0;
    int paidAmount = 0;
    Engine::RoutineHandle paying;
};
