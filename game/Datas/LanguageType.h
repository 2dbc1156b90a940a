#pragma once

#include "engine/Core/Enum.h"

/// The languages of the game's texts. Stored by number.
enum class LanguageType { Korean, English, Count };
ENGINE_ENUM(LanguageType, Korean, English, Count)
