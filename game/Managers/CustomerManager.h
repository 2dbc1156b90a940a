#pragma once

#include <vector>

#include "game/Common/SingletonBase.h"

class TableSeat;

/// Knows every seat of the scene.
class CustomerManager : public SingletonBase<CustomerManager> {
public:
    void AddSeat(TableSeat& seat);
    /// The first free seat, active or not, or null.
    TableSeat* GetSeat() const;

private:
    std::vector<Engine::Ref<TableSeat>> seatList;
};
