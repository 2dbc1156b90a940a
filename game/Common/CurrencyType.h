#pragma once

#include "engine/Core/Enum.h"

/// Money belongs to a map; gems are shared by all of them.
enum class CurrencyType { Money, Gem };
ENGINE_ENUM(CurrencyType, Money, Gem)
