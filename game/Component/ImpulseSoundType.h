#pragma once

#include "engine/Core/Enum.h"

/// The player's feedback sounds. Animation events give them by number.
enum class ImpulseSoundType { ADD, SUBTRACT, MOTION, PAPER, HIT, COOK, SHAKE_THROW, SHAKE_BOTTLE };
ENGINE_ENUM(ImpulseSoundType, ADD, SUBTRACT, MOTION, PAPER, HIT, COOK, SHAKE_THROW, SHAKE_BOTTLE)
