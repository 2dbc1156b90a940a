#pragma once

#include "engine/Core/Enum.h"

/// What money improves level by level, on each map anew.
enum class StatType {
    Hp,
    Damage,
    MoveSpeed,
    Capacity,
    EmployeeSpeed,
    EmployeeCapacity,
    CookingSpeed,
    HarvestSpeed,
    FishingSpeed,
    EmployeeCookingSpeed,
    EmployeeHarvestSpeed,
    EmployeeFishingSpeed,
};
ENGINE_ENUM(StatType, Hp, Damage, MoveSpeed, Capacity, EmployeeSpeed, EmployeeCapacity, CookingSpeed, HarvestSpeed,
            FishingSpeed, EmployeeCookingSpeed, EmployeeHarvestSpeed, EmployeeFishingSpeed)
