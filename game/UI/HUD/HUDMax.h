#pragma once

#include "game/UI/HUD/HUDBase.h"

/// Says that a money pile or a carried column is full.
class HUDMax : public HUDBase {};
