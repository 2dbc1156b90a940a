/*
 * Registers a floating element that behaves just as HUDBase does.
 */
#include "game/UI/HUD/HUDMax.h"

ENGINE_COMPONENT(HUDMax)
