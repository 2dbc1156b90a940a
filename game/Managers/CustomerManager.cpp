/*
 * Searches seats in the order they were added. GetSeat reserves nothing, so repeated calls can
 * return the same seat.
 */
#include "game/Managers/CustomerManager.h"

#include "game/Buildings/TableSeat.h"

ENGINE_COMPONENT(CustomerManager)

void CustomerManager::AddSeat(TableSeat& seat) {
    seatList.emplace_back(seat);
}

TableSeat* CustomerManager::GetSeat() const {
    for (const auto& seat : seatList) {
        if (seat && seat->IsEmpty()) return seat.Get();
    }
    return nullptr;
}
