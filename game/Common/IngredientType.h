#pragma once

#include "engine/Core/Enum.h"

/// Carrot, beef, fish, potato and boar. The names are the keys of the stored stock.
enum class IngredientType { CROP_1, MEAT_FACTORY, FISH, CROP_2, MEAT_HUNT };
ENGINE_ENUM(IngredientType, CROP_1, MEAT_FACTORY, FISH, CROP_2, MEAT_HUNT)
