#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/Datas/IngredientTable.h"
#include "game/Datas/RestaurantData.h"

/// How far a side chain has come.
struct SideUnlockableData {
    int UnlockCount = 0;
    int PaidAmount = 0;
    ENGINE_RECORD(UnlockCount, PaidAmount)
};

/// All that is kept of one map but the player's stat levels.
struct SceneData {
    using SideChains = Engine::OrderedMap<std::string, SideUnlockableData>;
    using Restaurants = Engine::OrderedMap<std::string, ::RestaurantData>;

    SceneData() = default;
    SceneData(std::string restaurantID, std::int64_t money) : RestaurantID(std::move(restaurantID)), Money(money) {}

    std::string RestaurantID;
    std::int64_t Money = 0;
    int EmployeeSpeed = 0;
    int EmployeeCapacity = 0;
    int EmployeeCookingSpeed = 0;
    int EmployeeHarvestSpeed = 0;
    int EmployeeFishingSpeed = 0;
    int UnlockCount = 0;
    int PaidAmount = 0;                             ///< Towards the main chain's next step.
    std::optional<IngredientTable> IngredientList;  ///< None until first used.
    SideChains SideUnlockData;
    Restaurants RestaurantData;

private:
    void Validate(const Engine::FieldReader& in);
    ENGINE_RECORD(RestaurantID, Money, EmployeeSpeed, EmployeeCapacity, EmployeeCookingSpeed, EmployeeHarvestSpeed,
                  EmployeeFishingSpeed, UnlockCount, PaidAmount, IngredientList, SideUnlockData, RestaurantData)
};
