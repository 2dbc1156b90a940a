#pragma once

#include "engine/Core/Enum.h"

namespace Pebblewick::Tinderfall {

/// What the upgrade desk sells.
enum class Upgrade { EmployeeSpeed, EmployeeCapacity, EmployeeAmount, PlayerSpeed, PlayerCapacity, Profit };
ENGINE_ENUM(Upgrade, EmployeeSpeed, EmployeeCapacity, EmployeeAmount, PlayerSpeed, PlayerCapacity, Profit)

inline constexpr int MaxUpgradeLevel = 5;

}  // namespace Pebblewick::Tinderfall
