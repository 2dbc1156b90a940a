#pragma once

#include "game/Unlockable/PayPad.h"

namespace Pebblewick::Tinderfall {

class Unlockable;

/// The floor's one pay pad, which moves along the chain.
class UnlockableBuyer : public PayPad {
public:
    UnlockableBuyer() { payingTime = 3; }

    /// Goes to the unlockable's buying point and offers it.
    void Initialize(const Unlockable& unlockable, int price, int paid);

private:
    void RecordPayment() override;
    void PlayMoneyAnimation() override;
    void OnPaidInFull() override;

    Engine::Ref<Engine::Image> icon;
    ENGINE_FIELDS(UnlockableBuyer, PayPad, icon)
};

}  // namespace Pebblewick::Tinderfall
