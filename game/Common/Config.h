#pragma once

/// What a stat level and a buff are worth. A multiplier is the gain per level.
namespace Config {

inline constexpr int MaxUpgrade = 10;

inline constexpr int CapacityMultiplier = 1;
inline constexpr float SpeedMultiplier = 0.2f;
inline constexpr float CookingSpeedMultiplier = 0.1f;
inline constexpr float HarvestSpeedMultiplier = 0.1f;
inline constexpr float FishingSpeedMultiplier = 0.1f;
inline constexpr float DamageMultiplier = 0.5f;
inline constexpr float HpMultiplier = 1.f;

inline constexpr int EmployeeCapacityMultiplier = 1;
inline constexpr float EmployeeSpeedMultiplier = 0.2f;
inline constexpr float EmployeeCookingSpeedMultiplier = 0.1f;
inline constexpr float EmployeeHarvestSpeedMultiplier = 0.1f;
inline constexpr float EmployeeFishingSpeedMultiplier = 0.1f;

inline constexpr float BuffSpeed = 3.f;
inline constexpr int BuffCapacity = 5;

}  // namespace Config
