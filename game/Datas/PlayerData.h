#pragma once

#include "engine/Core/Fields.h"

/// The player's bought stat levels on one map.
struct PlayerData {
    int Hp = 0;
    int MoveSpeed = 0;
    int Damage = 0;
    int Capacity = 0;
    int CookingSpeed = 0;
    int HarvestSpeed = 0;
    int FishingSpeed = 0;
    ENGINE_RECORD(Hp, MoveSpeed, Damage, Capacity, CookingSpeed, HarvestSpeed, FishingSpeed)
};
