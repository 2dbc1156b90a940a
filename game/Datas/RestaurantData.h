#pragma once

#include "engine/Core/Fields.h"

enum class RestaurantUpgradeType { Seat, Table, Terrace, Food, Floor };
ENGINE_ENUM(RestaurantUpgradeType, Seat, Table, Terrace, Food, Floor)

/// Which furnishings of a side restaurant are bought, and which show their advanced variant.
struct RestaurantData {
    using Flags = Engine::OrderedMap<RestaurantUpgradeType, bool>;

    RestaurantData() {
        for (const RestaurantUpgradeType kind : Engine::EnumValues<RestaurantUpgradeType>()) {
            UnlockedList[kind] = AdvancedList[kind] = false;
        }
    }

    Flags UnlockedList;
    Flags AdvancedList;
    ENGINE_RECORD(UnlockedList, AdvancedList)
};
