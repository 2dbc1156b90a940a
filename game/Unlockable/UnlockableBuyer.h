#pragma once

#include "game/Unlockable/ChainPad.h"

/// The main chain's pad.
class UnlockableBuyer : public ChainPad {
private:
    void ShowIcons(const Unlockable& unlockable) override;
    void RecordPayment() override;
    void Buy() override;
};
