#pragma once

#include "engine/Core/Enum.h"

namespace Pebblewick::Tinderfall {

/// What a floor keeps levels of. The desk does not offer PlayerCapacity, since the chef carries nothing here.
enum class Upgrade { EmployeeSpeed, EmployeeCapacity, EmployeeAmount, PlayerSpeed, PlayerCapacity, Profit };
ENGINE_ENUM(Upgrade, EmployeeSpeed, EmployeeCapacity, EmployeeAmount, PlayerSpeed, PlayerCapacity, Profit)

inline constexpr int MaxUpgradeLevel = 5;

}  // namespace Pebblewick::Tinderfall
