#pragma once

#include <cstdint>
#include <string>

#include "engine/Core/Fields.h"

namespace Pebblewick::Tinderfall {

/// All that is kept of one floor, under its scene's name.
struct RestaurantData {
    std::string RestaurantID;
    std::int64_t Money = 0;
    int EmployeeSpeed = 0;
    int EmployeeCapacity = 0;
    int EmployeeAmount = 0;
    int PlayerSpeed = 0;
    int PlayerCapacity = 0;
    int Profit = 0;
    int UnlockCount = 0;      ///< Bought steps of the chain.
    int PaidAmount = 0;       ///< Towards the next step.
    bool IsUnlocked = false;  ///< The whole chain is bought, which opens the next floor.
    ENGINE_RECORD(RestaurantID, Money, EmployeeSpeed, EmployeeCapacity, EmployeeAmount, PlayerSpeed, PlayerCapacity,
                  Profit, UnlockCount, PaidAmount, IsUnlocked)
};

}  // namespace Pebblewick::Tinderfall
