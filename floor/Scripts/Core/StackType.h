#pragma once

#include "engine/Core/Enum.h"

namespace Pebblewick::Tinderfall {

/// The kinds of thing that lie on piles and are carried about.
enum class StackType { None, Food, Trash, Package };
ENGINE_ENUM(StackType, None, Food, Trash, Package)

}  // namespace Pebblewick::Tinderfall
