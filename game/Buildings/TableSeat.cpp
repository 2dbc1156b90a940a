/*
 * Registers the seat with the customer manager at creation and pays the tip when it is vacated.
 */
#include "game/Buildings/TableSeat.h"

#include "game/Interactables/MoneyPile.h"
#include "game/Managers/CustomerManager.h"

ENGINE_COMPONENT(TableSeat)

void TableSeat::OnCreate() {
    CustomerManager::Instance()->AddSeat(*this);
}

void TableSeat::ReaveSeat() {
    isEmpty = true;
    moneyPile->AddMoney(BonusTip + 1);
}
