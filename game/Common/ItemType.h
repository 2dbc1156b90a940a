#pragma once

#include "engine/Core/Enum.h"

/// What a reward pick-up gives.
enum class ItemType { Money, MoveSpeed, Capacity };
ENGINE_ENUM(ItemType, Money, MoveSpeed, Capacity)
