#pragma once

#include "engine/Scene/Component.h"

class MoneyPile;

/// Where a customer eats, facing the way that the seat does.
class TableSeat : public Engine::Component {
public:
    bool IsEmpty() const { return isEmpty; }
    void SettingSeat() { isEmpty = false; }
    /// Frees the seat and leaves the tip: one bill more than BonusTip.
    void ReaveSeat();

    int BonusTip = 0;

private:
    void OnCreate() override;

    Engine::Ref<MoneyPile> moneyPile;
    ENGINE_FIELDS(TableSeat, Component, moneyPile, BonusTip)

    bool isEmpty = true;
};
